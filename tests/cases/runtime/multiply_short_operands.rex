/* Products of short operands are exact within the precision and keep their scale; longer ones
   are cut and rounded */
say (1.50 * 2) (-1.5 * 0) (0.00 * 5) (-2.5 * -4) (4294967295 * 1) (99999 * 9999) (99999 * 99999) (4294967296 * 2)
say (12.5 * 0.95) (3 * 1E+5) (1E-5 * 1E-5) (123456789 * 9) (0.001 * 0.001) (1e999999990 * 1e9) (1e-999999990 * 1e-9)
numeric digits 5
say (123 * 456) (99 * 999) (1.5 * 3.3) (-0.25 * 0.25)
numeric digits 18
say (4294967295 * 4294967295) (999999999 * 999999999) (1.1 * 1.1)
