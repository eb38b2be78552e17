/* Quotients by a power of ten times a factor whose multiplier makes it one, beside other
   divisors: exact ones lose the zeros at their end as far as the operands' digits allow, longer
   ones are rounded, at precisions down to one digit (where a divisor of more digits is cut) */
dividends = '1 3 4.00 7 1500 15E2 -9 0.001 123456789 999999999 0.5 2.50 12345 1E+5 -0.0008 0'
divisors = '2 4 5 8 16 25 125 0.5 0.25 1.6 250 2E+3 0.08 -8 3 12.5 625 50 1 10 0.125'
do d = 1 to 5
  precision = word('9 3 2 1 17', d)
  say 'digits' precision
  do k = 1 to words(dividends)
    line = ''
    do m = 1 to words(divisors)
      numeric digits precision
      a = word(dividends, k) + 0
      q = a / (word(divisors, m) * 1)
      numeric digits 9
      line = line q
    end
    say right(word(dividends, k), 10) ':' line
  end
end
