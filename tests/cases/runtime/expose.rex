/* EXPOSE of variables and stems through two levels of calls */
total = 0
count = 0
list.0 = 0
hidden = 'caller'
call add 5
call add 7
say 'total' total 'count' count 'hidden' hidden
say 'list' list.0 list.1 list.2
call twolevels
say 'after two levels' total list.0 list.3 deep
call noexpose
say 'still' total
call again
say 'again' total hidden
call outerlocal
say 'main total' total
visits.0 = 0
call walk 3
say 'visits' visits.0 visits.1 visits.2 visits.3 visits.4
exit
add: procedure expose total count list.
  parse arg n
  total = total + n
  count = count + 1
  i = list.0 + 1
  list.i = n
  list.0 = i
  hidden = 'changed'
  return
twolevels: procedure expose total list.
  call inner 100
  say 'in twolevels' total list.0 count
  return
inner: procedure expose total list. deep
  parse arg n
  total = total + n
  list.3 = 'three'
  list.0 = 3
  deep = 'set deep'
  return
noexpose: procedure
  total = 'local'
  list.1 = 'local'
  return
again: procedure expose total total hidden
  total = total * 2
  hidden = 'exposed now'
  return
outerlocal: procedure
  total = 'outer local'
  call innerexp
  say 'outer sees' total
  return
innerexp: procedure expose total
  total = 'inner changed'
  return
walk: procedure expose visits.
  parse arg n
  visits.0 = visits.0 + 1
  visits.n = 'seen' n
  if n > 1 then call walk n - 1
  return
