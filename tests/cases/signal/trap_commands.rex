/* CALL ON ERROR calls its label for a command whose status is not 0 and comes back; SIGNAL ON
   with NAME goes to the label it names; CALL OFF takes the trap down. RC is the status, SIGL
   the command's line, and CONDITION() describes the condition trapped last */
say condition('C') '|' condition() '|'
call on error
'exit 3'
say 'after error' rc
'exit 0'
say 'ok' rc
call off error
'exit 4'
say 'untrapped' rc
call on error name handler
cmd = 'exit 5'
cmd
say 'back' rc condition('S')
signal on error name out
do i = 1 to 3
  if i = 2 then 'exit 6'
end
say 'not reached'
exit
error: say 'error handler' rc sigl condition('C') condition('I') condition('S') condition('D')
  return
handler: say 'handler' rc sigl condition('D')
  return
out: say 'out' rc sigl i condition('I') condition('S')
