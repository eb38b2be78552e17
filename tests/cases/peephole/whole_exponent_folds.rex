/* Constants whose result is a whole number with an exponent stay operations: later arithmetic
   reads that number with its own digits only (15E+2 * 1.5 is 2250, where 1500 * 1.5 is 2250.0).
   Beside them, folds whose results print as they stand */
e = 15E+2 + 0
f = -15E+2
g = 1.5E+3 * 1
h = 2E+1 - 0
say e f g h
say (e * 1.5) (f * 1.5) (g * 1.5) (h * 0.25) (-15E+2 * 1.5) (15E+2 * 1.5) ((2E+1 + 0) * 3)
say (15E+2 + 0) * 123 (1.50 + 0) * 3 (150 + 0) * 1.5 (1E+2 / 4) (3E+1 + 2E+1) * 0.5
say 4E+2 + 4E+2 ((4E+2 + 4E+2) * 1.5) (-(2E+2) * 1.5) (+(2E+2) * 1.5) (12E+1 * 10)
