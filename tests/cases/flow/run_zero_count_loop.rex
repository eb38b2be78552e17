/* An assignment inside a loop that may run no time at all does not count as done */
y = 7; do 2; do 0; y = 9; end; x = y + 1; end; say x
n = 0
z = 1
if n = 0 then nop
do n
  z = 2
end
say 'count' z
w = 1
if n = 0 then nop
do 0 while f(5)
  nop
end
say 'condition not tested' w
v = 1
if n = 0 then nop
do 0 until g(5)
  nop
end
say 'until not reached' v
exit
f: w = 2
  return 0
g: v = 2
  return 1
