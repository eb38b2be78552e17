/* the faults of numbers: each line prints what REXX prints */
say 999999 + 2
say 1234567 + 1
s = 0; do 10; s = s + 0.1; end; say s (s = 1)
do x = 0.05 to 0.95 by 0.1; say x; end
say ('1.0' == '1') ('01' == '1') ('10' >> '9')
x = 0 - 10; y = x || ''; say y + 1
say '+5' + 1 ' -2.5 ' * 2
k = 1; v.k = 'one'; say v.01 v.1 007
s = ''
do i = 1 to 3300
  s = s || '0123456789'
end
s = s || 'ABCDEFGHIJ'
parse var s =32771 b +5
say b
s = 'a b 0'; n = 0
do while s \== ''
  parse var s w s
  n = n + 1
end
say n
say (1.5 * 2) (1.50 + 1) (7 / 2) (2 / 3) (12345678 * 1000) (1 / 10000000000)
x = 2.50; say x (x + 0) (-x)
