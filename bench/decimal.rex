/* decimal.rex: decimal arithmetic at nine digits on N items (20000 to the benchmark, 200 in the
   suite): a price in cents with its tax rounded to cents by FORMAT, a balance earning compound
   interest for a year at a rate of a quarter percent a step, and a Newton square root of a
   perfect square, each step rounded to nine digits; then the totals */
parse arg n
if n = '' then n = 200
total = 0
taxes = 0
interest = 0
roots = 0
do i = 1 to n
  price = (i * 7919) // 100000 / 100
  tax = format(price * 0.0825, , 2)
  taxes = taxes + tax
  total = total + price + tax
  balance = 1000
  rate = 1 + (i // 7 + 1) * 0.0025
  do 12
    balance = balance * rate
  end
  interest = interest + format(balance - 1000, , 2)
  square = i * i
  x = square / 2 + 1
  do until x = previous
    previous = x
    x = (x + square / x) / 2
  end
  roots = roots + x
end
say 'items' n
say 'total' format(total, , 2) 'tax' format(taxes, , 2)
say 'interest' format(interest, , 2)
say 'roots' roots
