/* A decimal literal read as a number again and again, at several precisions: its text stays as
   written, and a literal with more digits than any precision here is read whole each time */
do d = 1 to 4
  numeric digits word('9 3 5 20', d)
  do k = 1 to 3
    x = k * 7
    say digits() x ':' (x * 0.95) (0.95 * x) (x + 1.2345) (1.2345 - x) (x / 1.50) (x * 1.23456789012345678901234) (x + 1.5E+3) (x * 2.50E-3)
  end
  say 1.2345 1.50 1.5E+3 (1.2345 = 1.23450) (1.50 == 1.5) datatype(1.50, 'W') length(1.2345) (0.95 > 0.949)
end
numeric digits 9
y = 1.0
if y then say 'true'
