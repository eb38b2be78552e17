/* Whole numbers kept in C integers leave them where REXX arithmetic leaves nine digits */
sum = 999999990
do i = 1 to 5
  sum = sum + 3
  say i sum
end
sum = sum - sum
sum = sum + 5
say 'back in range' sum
product = 1
do k = 1 to 12
  product = product * 7
end
say 'product' product
small = 40000
small = small * 25000
say 'ten digit product' small
small = small + 1
say 'ten digits' small
low = -999999999
low = low - 1
say 'below' low
neg = 5
neg = -neg * 3
say 'negated' neg
q = 17
q = q % 5
r = -17
r = r // 5
t = -17
t = t % 5
say 'divisions' q r t
big = 123456789
big = (big * 10 + 5) % 10
say 'via ten digits' big
do n = 999999997 to 999999999
  nop
end
say 'control variable after the loop' n
count = 0
do until count > 32770
  count = count + 1000
end
say 'past sixteen bits' count
