/* A whole number that arithmetic gives with an exponent (15E+2, from '1.5E+3' + 0 or 1.5E+3 * 1)
   keeps its own digits in later arithmetic, where one written out (1500) has all of them */
texts = '1.5E+3 15E2 1500 2E+4 1.20E+3 -3E+2 1E+9 7E+1'
do d = 1 to 3
  numeric digits word('9 5 4', d)
  do k = 1 to words(texts)
    t = word(texts, k)
    a = t + 0
    b = t * 1
    c = t / 1
    w = t
    say digits() right(t, 8) ':' a b c (a * 123) (b * 1234567) (c * 99) (w * 123) (a + 1) (a - a) (a * a) (a / 7) (a = 1500) (a ** 2)
  end
end
numeric digits 9
x = '2E+1' + 0
s = 0
do i = 1 to x
  s = s + i
end
say (x // 7) (x % 7) (x // 0.3) (('1.5E+3' + 0) % 7)
say x s substr('abcdefghijklmnopqrstuvwxyz', x) copies('-', x / 10) left('a', x, '.') (x > 19) (x == '20')
