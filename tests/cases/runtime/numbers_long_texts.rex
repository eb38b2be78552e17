/* Texts of 5,000 digits read as numbers at the default precision and at a precision of a million digits. */
t = copies('7', 5000)
say t + 1 (t = t + 0) datatype(t, 'N') datatype(t, 'W') (t > 7e4999) (t < 8e4999)
numeric digits 1000000
x = 1 / 3
say length(x) right(x, 5) length(t * t) right(t * t, 10) (t = t + 0)
