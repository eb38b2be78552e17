/* each product and sum of a chain is rounded before the next step, as the chain is written */
a = 282165.7; b = 1.005; c = 106812192
say a * b * c
say (282165.7 * 1.005) * 106812192
say a*b*c (a * b) * c a * (b * c) c * a * b
n = 123456789
say n * 1.5 * 2 n + 0.4 + 0.4 (n * 1.5) * 2
say triple(a, b, c) triple(n, 1.5, 2)
do i = 1 to 2
  say i a * b * c * i n * 1.5 * 2 * i
end
exit
triple: procedure
  parse arg x, y, z
  return x * y * z
