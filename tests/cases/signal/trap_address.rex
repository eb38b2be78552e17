/* a command of ADDRESS ... WITH raises ERROR as any command does, after its output has gone to
   the stem; CALL ON lets the clause after it run */
call on error
address system 'echo out; exit 3' with output stem out.
say 'after' rc out.0 out.1
exit
error: say 'error' rc condition('D') sigl
return
