/* Integer division by zero leaves the C integers and stops the program as REXX does */
x = 7
d = 3
do 4
  q = x % d
  r = x // d
  say q r
  d = d - 1
end
say 'not reached'
