/* whole numbers at the edges of the integer view and of the precision: each line prints what REXX prints */
n = 32767; n = n + 1; say n (n - 1) (n * 2) (-n)
m = -32768; m = m - 1; say m (m + 1) (m * m)
do i = 32765 to 32769 by 2; say i; end
big = 40000
do i = big - 2 to big + 2 by 2; say i; end
limit = 70000
count = 0; do i = 1 to limit; count = count + 1; end; say count i
x = 999999998; do 3; x = x + 1; say x; end
y = -999999998; do 3; y = y - 1; say y; end
say (999999999 + 0) (999999999 * 1) (-999999999 + -1)
a = 31623; say (a * a) (a * (a - 1)) ((a - 1) * (a - 1))
h = 99999; say (h * h) (h * -h) (h * h * h)
say (1000000 / 1000) (1000001 / 1000) (999999999 / 2) (65536 / 256) (-65536 // 7) (65536 % 3) (-65536 % 3)
say (70000 / 7) (70000 / 3) (70000 // 3) (2147483648 / 2)
say (123456789 * 10) (123456789 * -10) (100000 * 100000) (40000 * 25000)
w = 40000; t = '40000.0'; s = ' 40000 '; z = '040000'
say (w = t) (w == t) (w = s) (w == s) (w = z) (w == z) (w < 40001) (w > 39999)
say (1000000001 = 1000000002) (1000000001 == 1000000002) (70000 > 9999) (70000 >> 9999) ('70000' << '9999')
say 'n='40000 * 3 || '!' (40000 * 3) || 'x'
k = 39999 + 1; v.k = 'forty'; v.40000 = v.40000 'thousand'; say v.k v.40000 v.040000
words = 0; do 40000; words = words + 1; end; say words
say (2147483647 + 1) (4294967295 + 1) (-2147483648 - 1)
