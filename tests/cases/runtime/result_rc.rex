/* RESULT after CALL, RC after commands */
result = 'before'
call twice 21
say 'result' result
call nothing
say 'dropped' result
call twice 4
say 'again' result
call outer
say 'outer gave' result
'exit 3'
say 'rc' rc
'true'
say 'rc' rc
cmd = 'exit 7'
cmd
if rc = 7 then say 'seven'
'false'
if rc \= 0 then say 'failed with' rc
exit
twice: return arg(1) * 2
nothing: return
outer: procedure
  call twice 50
  say 'inner result' result
  return result + 1
