/* NUMERIC FORM decides how exponents print, NUMERIC FUZZ the digits the comparisons ignore. */
say form() fuzz() (12345 * 1e10)
numeric form engineering
say form() (12345 * 1e10) (1e4 * 1) (1.5e-7 * 1) (-1e5 * 1) (1e-10 * 1) (1e9 * 1) (1e11 * 1)
numeric digits 3
say (1e4 * 1) (12345678 + 0) (1234 + 0)
numeric digits 1
say (20 + 0) (0.0000001 * 1)
numeric digits
numeric form scientific
say form() (12345 * 1e10)
numeric form value 'ENGINEERING'
say form() (12345 * 1e10)
numeric form
say form()
say (1.00000001 = 1)
numeric fuzz 1
say fuzz() (1.00000001 = 1) (123456789 = 123456780) (123456789 < 123456700) (1.0000001 = 1)
numeric digits 3
numeric fuzz 2
say fuzz() (1.01 = 1.02) (123 = 129) (123 = 190) (5 > 4)
numeric fuzz
say fuzz() (1.01 = 1.02)
