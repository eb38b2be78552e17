/* SIGNAL ON HALT: the interrupt (the command sends SIGINT to the program, the shell's parent)
   is taken at the start of a clause of the loop, where the trap's label goes on */
signal on halt
say 'looping'
'(sleep 0.3; kill -INT $PPID) &'
i = 0
do forever
  i = i + 1
  if i < 0 then say i
end
halt: say 'halted' condition('C') condition('D') condition() (sigl >= 7) (sigl <= 10)
say 'the clause is in the loop:' (wordpos(translate(word(sourceline(sigl), 1)), 'DO I IF END') > 0)
exit 3
