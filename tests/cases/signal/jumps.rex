/* SIGNAL to a label before and after it, out of loops and a SELECT, by VALUE, and inside a
   routine, whose RETURN then returns from the routine; SIGL is the line of the SIGNAL */
i = 0
loop: i = i + 1
if i < 3 then signal loop
say i sigl
do j = 1 to 5
  do k = 1 to 3
    if j = 2 then signal out
  end
end
out: say 'out' j k sigl
n = 0
again:
n = n + 1
select
  when n < 4 then do
    do forever
      signal again
    end
  end
  otherwise say 'select left' n
end
x = 'lab2'
signal value x
say 'skipped'
lab2: say 'at lab2' sigl
call sub 5
say 'back' result sigl
call sub 1
say 'back' result
signal 'after'
say 'skipped too'
after: say 'after' sigl
do m = 1 to 10
  if m = 4 then signal value 'END' || 'ED'
end
ended: say 'ended' m
exit
sub: arg p
  if p > 2 then signal inner
  return 'plain'
inner: return 'inner' p sigl
