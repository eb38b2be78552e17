/* Division by a power of ten moves the exponent: the quotient loses its zeros as an exact
   quotient does, and one longer than the precision is rounded */
say (537 / 100) (4.00 / 100) (-5 / 1000) (1e10 / 100) (0.5 / 1e-3) (100 / 0.01) (1200 / 10) (1.2000E+10 / 10) (0 / 10)
say (7 / 1) (-7.50 / 1) (12.340 / 10) (1E+3 / 1e+3) (123456789 / 10) (1234567890 / 100) (999999999.5 / 1) (10 / -100)
numeric digits 5
say (123456 / 10) (123455 / 100) (99999.5 / 1) (1.2300 / 10) (12345 / 1E-5) (-4.5 / 1000) (-0.00 / 10)
numeric digits 20
say (12345678901234567890 / 1000) (1.000000000000000000 / 10) (3 / 1E+18)
