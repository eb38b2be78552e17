/* report.rex: a report of N lines (200000 to the benchmark, 300 in the suite) laid out in
   columns with LEFT, RIGHT and FORMAT: an item and its kind, its quantity, its price with two
   decimals, the line's amount and the amount less a discount rounded to cents, then the totals */
parse arg n
if n = '' then n = 300
kinds = 'bolt nut screw washer rivet pin spring'
say left('item', 12) left('kind', 8) right('qty', 6) right('price', 9) right('amount', 12) right('net', 12)
say copies('-', 64)
total = 0
net = 0
do i = 1 to n
  quantity = i // 5 + 1
  price = (i * 37) // 1000 / 100
  amount = quantity * price
  total = total + amount
  less = format(amount * 0.95, , 2)
  net = net + less
  say left('item' || i, 12) left(word(kinds, i // 7 + 1), 8) right(quantity, 6) format(price, 6, 2),
    format(amount, 9, 2) format(less, 9, 2)
end
say copies('-', 64)
say left('total', 12) left('', 8) right(n, 6) right('', 9) format(total, 9, 2) format(net, 9, 2)
