/* The built-in functions on numbers at precisions above 18 digits, and texts of 5,000 digits. */
numeric digits 40
x = 2 ** 100
say x abs(-x) sign(-x) max(x, x + 1, 3) min(x, -x) trunc(x / 7, 5) trunc(1 / 3, 45)
say format(x / 7, 30, 2) format(1 / 3, , 38) format(x, , , 3) format(1e100 / 3, 2, 3, 4, 5) format(x / 7, , 45)
say datatype(x, 'N') datatype(x, 'W') datatype(x / 3, 'W') datatype('12345678901234567890123456789.0', 'W') datatype('1e50', 'W')
y = copies('1234567890', 500)
say length(y + 0) (y = y + 0) (y > 5) left(y / 7, 30)
numeric digits 5000
say length(y + 0) right(y * 3, 20) length(y * y) right(y // 7, 10) right(y % 7, 10)
