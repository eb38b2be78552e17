/* Operands and rounding of the arithmetic operators, as regina has them: a product, a quotient
   and an integer division or remainder read each operand cut (not rounded) to one digit more than
   the precision; a product one digit shorter than its operands together is rounded twice, first
   to one digit more than the precision; a sum that carries into a new first digit is rounded once;
   a remainder is rounded before the zeros of its fraction go; a power keeps one digit more than
   the precision at each step where such a product does. Each row at 5 and 9 digits (64-bit
   coefficients), at 17 (texts of more than 18 digits), 18, and 30 (coefficients of any length,
   and the digit paths for a long number with a small one). */
numeric digits 9
say 'products at 9:' 11.7649 * 1.00001 117649 * 100001 0.63176 * 6588.713 235819966 * 1582293
say '  cut operands:' 3.65 * 1.7297906237 0.561021353392 * 939.5 1.00000000049 * 1
say 'quotients at 9:' 875003548 / 3.7958356688 0.673371498940 / 91.927 2 / 3.00000000099
say 'sums at 9:' 999999999 + 0.5 0.9531470001 + 0.17990000001 (99999999.96 + 0.04)
say '  remainders:' 7426.5651505 // 7.13044 5.29203451 // 7.84684 12345.6789 % 1.000000001
numeric digits 5
say 'products at 5:' 53507 * 28.5 79.3 * 2.7186 1.23445 * 1.00001 9947.3 * 90.987
say 'sums at 5:' 71.4518421038 + 66.8727357802 0.953147000 + 0.1799 15.4 - 9.5787 (0.4000 + 0.8447)
say '  remainders:' 7426.5651505 // 7.13044 5.2920345 // 7.84684 366.397123164 // 397
numeric digits 17
say 'at 17:' 126068.825877051034732000 + 482.4749 2156135148.9787201864580 * 0.4898062854147873913
say '  ' 6090014516678.964465207 + 288.80258695045155703099 1.000000000000000049999 * 3
numeric digits 18
say 'at 18:' '-9473.66307326355712472' * 0.158804 756880185770505721.72 // 6267.475977071850
say '  ' 1234567890.1234567891234 / 7 99999999999999999.99 + 0.011
numeric digits 30
a = 3123456789012345678901234567890.123456789
say 'at 30:' a * 7 a / 7 a // 7 a % 7 a + 0.5
say '  ' 16100385800180.62736601234567890123 * 2050.34577634574998951234567
say '  ' 999999999999999999999999999999.4 + 0.09 11.7649 * 1.00001 1176490000000000000000000.7 * 100001
say '  ' 98765432109876543210.98765432109876543 // 3.1 0.1234567890123456789012345678995 / 1
numeric digits 9
say 'powers at 9:' 1.90738 ** 3 61.84988234 ** 3 0.59516631332 ** 2 71 ** 14 1.451 ** 12 '-1.778' ** 13
say '  ' 2.41 ** -5 0.1021890 ** 4 1232 ** 7 1.0000000001 ** 2 12 ** 0 0 ** 3
numeric digits 14
say 'powers at 14:' 2.41 ** 13 2.41 ** 12 12661 ** 9
numeric digits 30
say 'powers at 30:' 7 ** 77 1.2345678901234567890123 ** 3 '-3.14159265358979323846264338327950288' ** 7
say '  ' 2 ** -40 1.0000000000000000000000000000001 ** 1000
