/* Whole numbers without a text of their own (counters, sums, products) given to the functions
   that read texts: their digits, after a '-' when negative, in every argument position; the
   number keeps its value and prints the same afterwards */
do i = -3 to 3 by 3
  n = i * 41
  say '['left(n, 5)']['right(n, 5, '.')']['center(n, 6)']' length(n) reverse(n) substr(n, 2) copies(n, 2) pos(1, n)
end
k = 0
do i = 1 to 8
  k = k * 10 + i // 10
end
say length(k) left(k, 14, '*') right(k, 3) translate(k, 'abcdefghij', '1234567890') k + 1
big = 99999999 * 9 + 8
say big left(big, 12) length(big) overlay(big, 'xxxxxxxxxxxxx', 3) insert(7, big, 4)
numeric digits 18
wide = 123456789 * 1000000
numeric digits 9
say left(wide, 16) right(wide, 4) length(wide) wide + 0 wide
zero = 5 - 5
minus = 0 - 7
say '['left(zero, 3)']['right(minus, 4, 0)']' changestr(0, zero, 'o') countstr(7, minus) abbrev(minus, '-') compare(minus, '-7 ')
say verify(minus, '-') lastpos(7, minus 7) wordpos(7, 7 minus 7) c2x(minus) strip(minus, 'L', '-') space(minus minus, 0)
