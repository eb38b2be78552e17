/* each call of a procedure starts with its variables and stem elements unset, however often
   the same depth is entered */
do i = 1 to 3
  call p i
end
say q(1) q(2)
say x y.1
exit
p: procedure
  parse arg n
  say n x y.1 y.n z
  x = n; y.1 = 'one'; y.n = n; z = x + 1
  if n < 3 then call p n + 10
  say 'after' n x y.1 z
  return
q: procedure
  say 'q' w
  w = arg(1)
  return w
