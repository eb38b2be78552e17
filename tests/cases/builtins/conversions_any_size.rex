/* D2X, X2D, D2C and C2D of whole numbers of any size. */
say d2x(255) d2x(-1, 4) d2x(0) d2x(4096, 2) c2x(d2c(65)) c2d('AB') x2d('FF') x2d('FF', 2) x2d('7F', 2) x2d('FFF', 4) x2d('') d2x(1e3)
numeric digits 40
x = 2 ** 100
say d2x(x) x2d(d2x(x)) d2x(-x, 30) x2d('FFFFFFFFFFFFFFFFFFFFFFFF') x2d('FFFFFFFFFFFFFFFFFFFFFFFF', 24) b2x('1111000011110000')
numeric digits 9
say x2d('FFFFFFFFFFFFFFFFFFFFFFFF')
