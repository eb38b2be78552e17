/* Joins of texts and numbers, written into a slot's kept block when it holds them and built
   anew when it does not: short texts after long ones and long after short, texts longer than
   the short join, numbers of every kind beside texts, and the same record on both sides */
do i = -3 to 12 by 3
  say 'item' || i i || 'x' i || i
end
x = 7
do n = 1 to 5
  s = copies('ab', n * n * 4) || n
  say length(s) right(s, 6) || '|' || n
end
long = copies('z', 300)
t = long || 12345
say length(t) right(t, 8)
t = t || t
say length(t) left(t, 3) right(t, 5)
say 'short' || 1
say 'q' || 1/3 'r' || 2.50 * 1 's' || (0 - 0.5) 't' || 12345678 * 1000
say 'big' || 999999999 * 9 'neg' || -7 * 1 'zero' || 0 * 5
y = 'same'
say y || y y || (y || y) (y || x) || y
do m = 1 to 4
  u = copies('-', 90 * (m // 2) + 1) || m
  say length(u) right(u, 3) || (m || m)
end
