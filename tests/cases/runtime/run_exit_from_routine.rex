/* EXIT inside a routine ends the whole program with its value */
call sub
say 'not reached'
exit
sub: nop
  say 'in sub'
  exit 7
