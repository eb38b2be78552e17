/* The precision of arithmetic follows NUMERIC DIGITS; alone, it is nine digits again. */
x = 123456789
numeric digits 12
say 2/3
say 123456789 * 1000
say x * 1000
say 1234567890123 + 0
numeric digits 5
say 1/3
say 12345678 + 1
say 99999 + 1
say 1234567 = 1234568
say 32767 + 32767
say digits()
numeric digits
say 2/3 digits()
do d = 7 to 8
  numeric digits d
  say d (10 ** d - 1) + 1
end
