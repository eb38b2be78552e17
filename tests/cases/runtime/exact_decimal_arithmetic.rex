/* Sums, differences, products and quotients of numbers held as results: those exact within the
   precision beside those whose operands are cut, whose result is rounded, whose exponents are
   far from zero, at several precisions, with fuzz and in engineering form */
pairs = '100000000 0.5|99999999.5 0.5|123456789 1|999999999 1|0.0001 12345678|0.0001 123456789|1.50 1|',
  || '1.5E+3 0|0 1.5E+3|15E2 10|-7.25 7.25|0.000001 0.000002|0.0000001 1|0.0000005 -0.0000005|1E-18 1|',
  || '1E-19 1|1E+18 1|1E+19 -1|4294967295 2|4294967296 1|65536 65536|2.5 -100|37 -0.01|370 1000|',
  || '12345 1E+5|99999 10000000000|-0.5 -1000|1.23456789 100|0.00 5|-3 -0.001|1E-9 1E-9|99999 99999'
settings = '9 0|5 0|17 0|18 0|20 0|9 4|6 0 e'
do s = 1 to 7
  parse var settings setting '|' settings
  parse var setting d f form
  numeric digits d
  numeric fuzz f
  if form = 'e' then numeric form engineering
  else numeric form scientific
  say 'digits' digits() 'fuzz' fuzz() form()
  rest = pairs
  do while rest <> ''
    parse var rest a b '|' rest
    a = a + 0
    b = b * 1
    if b = 0 then q = '-'
    else q = a / b
    say ' ' a b ':' (a + b) (a - b) (b - a) (a * b) q (a = b) (a < b)
  end
end
/* Numbers made at a larger precision have more digits than the current one: their operands are
   cut and their results rounded */
numeric digits 17
numeric fuzz 0
numeric form scientific
longer = '123456.789012 0.5 1234567 99999.5 100000 0.00012345678 4294967296'
held. = ''
do k = 1 to words(longer)
  held.k = word(longer, k) + 0
end
numeric digits 5
do k = 1 to words(longer)
  a = held.k
  say ' ' a ':' (a + 1) (a - 0.5) (a * 2) (a * 1.5) (a / 100) (a / 10) (a + a) (1 - a)
end
