/* FORMAT of numbers made by arithmetic (a decimal view) with the places before and after the
   period, beside the numbers the general layout takes: exponents, long precision, numbers that
   leave 64 bits, rounding that carries, zeros with and without sign */
say format(12.5 * 0.95, , 2) format(1.5 * 2, 3, 1) format(7.25 * 1, 6, 2) '|'format(-3.125 * 1, 8, 2)'|'
say format(999.99 + 0.005, , 2) format(-999.99 - 0.005, 9, 2) format(9.995 * 1, 2, 2) format(0.995 * 1, , 2)
say format(-0.001 * 1, , 2) format(-0.005 * 1, , 2) format(-0.004 * 1, 3, 2) format(0.00 * 1, 3, 2) format(1.5 - 1.5, , 3)
say format(2.5 * 1, , 0) format(-2.5 * 1, , 0) format(0.4 * 1, 2, 0) format(-0.4 * 1, 2, 0) format(12.5 * 4, , 0)
say format('1.50' + 0, , 3) format(1.50 * 1, , 1) format(0.0000012 * 1, , 8) format(0.00000012 * 1, , 9)
say format(123456789 * 1000, , 2) format(123456789 * 10, 3, 1) format(0.1 * 3, , 20) format(1.25 * 1, , 18)
numeric digits 5
say format(123456 * 1.0, , 2) format(12.345 * 1, , 2) format(1234.5 * 1, 6, 1)
numeric digits 30
big = 123456789012345678 * 100.5
say format(big, , 2) format(big / 7, , 4) format(1.5 * 3, 4, 3)
numeric digits 18
say format(999999999999999.99 * 1, , 1) format(123456789012.345678 * 1, , 4) format(9.5 * 1, , 18)
numeric digits 12
x = 1.23456789012 * 1
numeric digits 9
say format(x, , 3) format(x, 2, 11) format(x, , 12)
numeric form engineering
say format(12.345 * 1, , 1) format(12345.678 * 1000, , 2)
numeric form scientific
less = format(12.345 * 1, , 2)
net = 100 + less
say less net datatype(less, 'W') (less = 12.35) (less == '12.35') length(less) less + 0 less * 2
padded = format(3.14159 * 1, 5, 3)
say '['padded']' padded + 1 (padded == '    3.142') (padded = 3.142) datatype(padded) strip(padded)'!'
whole = format(7.6 * 1, 4, 0)
say '['whole']' whole + 1 datatype(whole, 'W') whole // 3 copies('ab', whole)
say format(5, , 2) format(-7, 4, 1) format(100 / 100, 6, 2) format(' 12 ', 4, 0) format(0, , 1) format(-0, 2, 0) format(007, , 1) format(999999999, , 2)
numeric digits 12
long = 123456789012
numeric digits 9
say format(long, , 2) format(long, 20, 0) format(4 * 5, , 3) + 1 format(12, , 18) format(123, , 16) format(-1234567, , 12)
numeric digits 12
x = 1234567890.12 * 1
y = -0.0000001 * 1
numeric digits 9
say format(x, , 2) format(x, 14, 2) format(-x, , 2) format(y, , 7) format(y * 10, 3, 6) format(-1.25 * 1, 2, 2)
say format(123.456 * 1, 2, 1)
