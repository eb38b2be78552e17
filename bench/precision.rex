/* Arithmetic at high precision: 1000! at 3000 digits, e to 2000 digits by the series of 1/n!,
   and square roots at 500 digits by Newton's method. */
numeric digits 3000
f = 1
do i = 2 to 1000
  f = f * i
end
say length(f) left(f, 40) right(f, 10)

numeric digits 2000
e = 2; t = 1
do n = 2 while t > 1e-2000
  t = t / n
  e = e + t
end
say n left(e, 1990)

numeric digits 500
do k = 2 to 40
  r = k / 2
  do until r = previous
    previous = r
    r = (r + k / r) / 2
  end
  say k left(r, 480)
end
