/* a CALL sets RESULT without an assignment: with -o the value a PROCEDURE routine hands back */
/* must reach the use after the CALL, not the name RESULT held inside the routine */
call plus 41
say 'result' result
call plus result
say 'result' result
exit
plus: procedure
  return arg(1) + 1
nothing: return
