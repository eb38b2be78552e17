/* Variables of PROCEDURE routines: those only the routine names live in records of their own,
   unset at each entry; the others (recursion, a shared subroutine, an exposing callee, a routine
   that runs on, a compound's tail) take the caller's contents and give them back */
x = 'main x'; y = 'main y'; t = 2; k.2 = 'main k.2'
do round = 1 to 2
  say 'plain' plain(round) '|' x y
  say 'outer' outer(round) '|' x y
end
say 'count' countdown(3) '|' x
say 'ping' ping(4) '|' x
say 'shares' shares(5) '|' x y
say 'exposing' exposing(6) '|' w
say 'runs on' runsOn(7) '|' runsOn(3) '|' x
say 'tail' tail(3) '|' t k.2
say 'dropped' dropped() '|' x
exit

plain: procedure
  say ' plain sees' x y
  parse arg x
  y = length(x) * 10
  return x y

outer: procedure
  x = 'outer x' arg(1)
  got = plain(x)
  return x '/' got

countdown: procedure
  parse arg x
  if x = 0 then return 'zero'
  return x countdown(x - 1) x

ping: procedure
  parse arg x
  if x <= 0 then return 'end'
  return 'ping' x pong(x - 1) x

pong: procedure
  parse arg x
  return 'pong' x ping(x - 1) x

shares: procedure
  x = 'shares x' arg(1)
  call helper
  return x y

exposing: procedure
  w = 'exposing w' arg(1)
  call peek
  return w

peek: procedure expose w
  w = w '(seen by peek)'
  return

runsOn: procedure
  x = 'runs on x' arg(1)
  if arg(1) > 5 then return x
runsInto:
  return 'ran into' x

tail: procedure
  t = arg(1)
  k.t = 'tail k.' || t
  return t k.t k.2

dropped: procedure
  x = 'set'
  drop x
  return x

helper:
  say ' helper sees' x
  y = 'set by helper'
  return
