/* the failing statement is inside a routine two calls deep */
say 'start'
call outer 'x'
say 'not reached'
exit
outer: parse arg v
  call inner v
  return
inner: parse arg w
  say 'inner' w
  say w + 1
  return
