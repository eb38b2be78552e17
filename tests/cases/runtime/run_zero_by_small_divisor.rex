/* zero divided by a divisor far below one: the integer quotient and the remainder are 0 */
x = 0
say x // 0.0000000001
say x % 0.0000000001
say x//0.0000000001 x%0.0000000001 (x)//0.00000000000000000001 (-0) % '1E-30'
say smallest(x, 0.0000000001) smallest(0.000, '1E-15')
do d = 1 to 3
  say d x // (1 / 10 ** (d * 5)) x % (1 / 10 ** (d * 5))
end
exit
smallest: procedure
  parse arg n, divisor
  return n // divisor n % divisor
