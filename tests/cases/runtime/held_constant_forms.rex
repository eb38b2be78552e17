/* Arithmetic of a variable's number with a whole constant on either side, for every operator:
   whole and decimal views, results that are no whole number, results beyond the precision,
   exponents, zeros and long precision */
list = '537 -5 370 999999999 123456789 1.50 -7.25 0.005 1.5E+3 -0.5 12345.678 1E-7 -1'
do k = 1 to words(list)
  x = word(list, k) + 0
  say right(x, 12) ':' (x / 100) (x / 7) (3 / x) (x * 37) (37 * x) (x + 1) (1 - x) (x // 7) (x % 3) (x ** 2)
end
numeric digits 5
do k = 1 to words(list)
  x = word(list, k) + 0
  say right(x, 12) ':' (x / 100) (x / 7) (x * 37) (x * 123) (999 - x) (x % 100000)
end
numeric form engineering
do k = 1 to words(list)
  x = word(list, k) + 0
  say right(x, 12) ':' (x * 1000) (x / 3) (100000 * x)
end
numeric form scientific
numeric digits 9
numeric fuzz 3
do k = 1 to words(list)
  x = word(list, k) + 0
  say right(x, 12) ':' (x * 37) (x / 8) (x + 999999)
end
numeric fuzz 0
numeric digits 20
do k = 1 to words(list)
  x = word(list, k) * 1
  say right(x, 12) ':' (x / 7) (x * 999999999) (x ** 3)
end
numeric digits 9
z = -0.5
y = 0
say (z * 0) (0 * z) (z + 0.5) (z - -0.5) (z * 2 + 1) (y * 37) (y / 100) (y // 7) (2 // z) (y ** 0)
