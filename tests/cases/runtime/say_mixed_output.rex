/* SAY, LINEOUT and CHAROUT on standard output, a command's output and reading standard input
   keep the order the program wrote them in; the run then ends by an error, and everything said
   before it is on the output */
say 'first'
call charout , 'part'
call charout , 'ial'
say ' line'
call lineout , 'by lineout'
address system 'echo from a command'
say 'after the command'
call charout , 'prompt: '
parse pull answer
say 'read' answer
say 'said' copies('=', 3)
call lineout , 'last by lineout'
x = 'abc' + 1
say 'never'
