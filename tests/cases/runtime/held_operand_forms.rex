/* Sums, differences, products and quotients whose operands come in every form: results held as
   numbers, texts read by PARSE or made by FORMAT and concatenation, literals, and whole constants
   on either side; beside exact results, those that leave the precision or 64 bits, exponents, a
   routine's own variables, long precision and engineering form */
texts = '1.50 -7.25 0.95 12.34 1.5E+3 2.5e-3 999999999 4294967296 0.000001 100 -0.5 00.10'
settings = '9 s|3 s|18 s|20 s|6 e'
do s = 1 to 5
  parse var settings d form '|' settings
  numeric digits d
  if form = 'e' then numeric form engineering
  else numeric form scientific
  say 'digits' digits() form()
  list = texts
  /* (from 18 digits on, a whole sum with an exponent is left out: it is held as its text) */
  if d >= 18 then list = delword(list, wordpos('1.5E+3', list), 1)
  do k = 1 to words(list)
    t = word(list, k)             /* only a text */
    h = t + 0                     /* a held result */
    f = format(t, , 2)            /* a text FORMAT made */
    c = t || ''                   /* a text a join made */
    say ' ' t ':' (h * f) (f + h) (c - h) (h / c) (f * 0.95) (c + f) (t * 37) (100 / t) (t / 8) (h + 1) (3 - h)
  end
end
/* The report's running sums at 9 digits: a product of a whole and a held fraction, a sum of held
   fractions, a product with a literal fraction and a sum with FORMAT's text */
numeric digits 9
numeric form scientific
total = 0
net = 0
do i = 1 to 40
  quantity = i // 5 + 1
  price = (i * 37) // 1000 / 100
  amount = quantity * price
  total = total + amount
  less = format(amount * 0.95, , 2)
  net = net + less
end
say total net amount less
/* Sums that outgrow the precision and then 64 bits, products that do */
big = 99999999.5
do 3
  big = big + big
  say big (big * big) (big * 0.5) (big - 0.25)
end
say twice(1.25) twice('0.125') twice(4E+2) twice('-3E+1')
numeric digits 18
big = 999999999.99
say (big * big) (big + 899999999000000000) (big / 1.25) (big * 1E+10)
exit
twice: procedure
  parse arg value
  doubled = value + value
  return doubled (doubled * 1.5) (doubled / 4) (value - doubled)
