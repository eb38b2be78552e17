/* Rounding and alignment in the 64-bit paths and their 128-bit fallbacks: products and sums
   that stay within 64 bits at nine digits, the same rows at eighteen digits, where products of
   two coefficients and sums aligned across many places leave 64 bits, and at twenty-seven, above
   what the 64-bit numbers hold; rows round half up, carry 999.. into a new digit or strip zeros, and
   texts are read as numbers. */
do digits = 9 to 27 by 9
  numeric digits digits
  say 'digits' digits
  call rows
end
numeric digits 18
say 999999999999999999 * 999999999999999999
say 123456789012345678 * 876543210987654321
say 999999999999999999 + 0.5
say 999999999999999999 + 0.49
say 100000000000000000 - 0.000000000000000001
say 123456789012345678 / 7
say 1.000000000000000000 * 100000000000000000
say 555555555555555555 * 2 / 2
say 0.000000000000000001 + 999999999999999999
numeric digits 9
say format(999999999.5, , 2) format(0.0049999, , 2) format(123.455, , 2) format(-2.5, , 0)
exit

rows:
  say ' ' 123456789 * 987654321 999999999 * 999999999 0.5 * 0.99999999 1.2344 * 1.00001
  say ' ' 999999999 + 1 (999999999.5 + 0) (123456789 + 0.000000005) (1000000000 - 0.5)
  say ' ' 2.5000000000 / 5 99999.9999 * 10 1e9 / 3 2 / 3 7.0000 / 7
  say ' ' 1.050 * 1.050 0.0825 * 999.99 1000 * 1.0175 (-999999999.5 - 0.5) 12345678.95 // 1
  /* Texts read as numbers: the one-pass reader and those it leaves to the general one. */
  parse value '-.5 0000.000 12.50 123456789012345678 1234567890123456789 -0.00000012345 5. 1e3 -0' with t1 t2 t3 t4 t5 t6 t7 t8 t9
  say ' ' t1 + 0 t2 + 0 t3 + 0 t4 + 1 t5 + 1 t6 * 1 t7 + 0 t8 + 0 t9 + 0 ' 7.25 ' + 0
  return
