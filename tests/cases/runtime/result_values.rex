/* RESULT after CALL takes the routine's value, numbers and texts alike, or is dropped */
result = 'set'
say result
call nothing
say 'dropped' result
call twice 21
say 'result' result (result + 1)
call twice 20000
say 'result' result (result + 1)
call nothing 1, 2
say 'dropped again' result
call loud 'after call'
say 'result' result
call loud
say 'empty' '[' || result || ']'
call keep ' 7 '
say '[' || result || ']' (result * 2)
call nested 5
say 'nested' result
exit
twice: return arg(1) * 2
nothing: return
loud: arg v
  return v
keep: parse arg v
  return v
nested: procedure
  parse arg n
  call twice n
  say 'inner' result
  return result + twice(1)
