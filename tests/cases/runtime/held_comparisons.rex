/* Plain comparisons of numbers held as results: exact ones within the comparisons' precision,
   beside those cut by it (longer coefficients, fuzz), exponents far from zero and alignments
   beyond 64 bits */
pairs = '1.50 1.5|1.5 1.49|-0.001 0.001|0 -0|100 1E+2|123456789 123456788|0.1 0.0999999999|',
  || '1E-18 2E-18|1E-19 1E-19|1E+18 999999999E+9|5E+9 4999999999|0.000001 1E-6|-7.25 -7.2500001|',
  || '123456.789 123456.788|1E-9 1E+9|99999999.5 99999999.4|3 3.0000000001'
settings = '9 0|9 2|5 0|3 1|12 0'
do s = 1 to 5
  parse var settings d f '|' settings
  numeric digits d
  numeric fuzz f
  say 'digits' digits() 'fuzz' fuzz()
  rest = pairs
  do while rest <> ''
    parse var rest a b '|' rest
    numeric digits 12
    numeric fuzz 0
    a = a + 0
    b = b * 1
    numeric digits d
    numeric fuzz f
    say ' ' a b ':' (a = b) (a \= b) (a > b) (a < b) (a >= b) (a <= b) (b > a) (a == b)
  end
end
