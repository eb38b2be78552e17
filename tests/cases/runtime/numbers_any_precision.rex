/* Numbers at the precision the program asks for, above and below what 64 bits hold. */
numeric digits 30
say 2 ** 80
say 7 ** 50 (1 / 3 * 3) (10 ** 40) (1e40 + 0) (0.1 ** 20)
say 12345678901234567890123456789012345 + 0
say 2 ** -3 3 ** -5 (1.5 ** 3) (-2 ** 3)
say 123456789012345678901234567890 // 7 123456789012345678901234567890 % 7
say '12345678901234567890.5' - 0.5 (99999999999999999999 + 1)
numeric digits 40
say 1 / 7
numeric digits 3000
f = 1
do i = 2 to 1000
  f = f * i
end
say length(f) left(f, 20)
numeric digits 1000
e = 1; t = 1
do n = 1 to 500
  t = t / n
  e = e + t
end
say left(e, 40)
numeric digits 3
say 2/3 100 * 1.5
say 999 + 1 (1.005 + 0) (999.5 + 0) (123 * 10) (12 / 4)
numeric digits 1
say 7 + 8 1/3
say 9 + 0 10 + 0 (100 * 1) (0.5 ** 2)
numeric digits 2
say 99 + 1 (9.5 + 0.5) (0.99 + 0.01) (10 ** 2) (2 ** 10)
do i = 90 to 99 by 3
  say i
end
numeric digits
say digits() (123456789 + 1) (999999999 + 1)
x = 1000000
numeric digits 1000000
say digits() (x * x * x * x * x * x * x * x * x * x * x * x * x * x * x * x * x * x * x * x * x) + 1
n = 25
numeric digits n
say digits() (2 ** 70) (1 / 3)
