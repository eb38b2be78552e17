/* A variable's zero as the divisor of a whole constant, after quotients that are no whole number */
x = 4
say 10 / x 7 % x 7 // x
x = x - 4
say 10 / x
