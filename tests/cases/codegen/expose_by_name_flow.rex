/* With -o: a routine that exposes names held in a variable may read and set any variable of its
   caller, and its own variables start as their names, whatever constants the caller assigned. */
names = 'x'
x = 5; y = 6; z = 7
call setx
say x y z
do i = 1 to 3
  n = i * 2
  names = 'n i'
  call bump
  say i n
end
names = 'fresh'
call makefresh
say fresh
exit

setx: procedure expose (names)
  say 'in setx:' x y z
  x = x + 1; y = 'own y'
  z = 'own z'
  return

bump: procedure expose (names)
  n = n + 100
  return

makefresh: procedure expose (names)
  fresh = 'made in the routine'
  return
