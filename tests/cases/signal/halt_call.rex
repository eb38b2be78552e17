/* CALL ON HALT: the trap's routine runs at the next clause, with the trap delayed, and the loop
   goes on after its return; with the trap off, the interrupt that follows ends the program as
   one without a trap does */
call on halt name stop
say 'looping'
'(sleep 0.3; kill -INT $PPID) &'
done = 0
do until done
  nop
end
say 'after the loop'
call off halt
'(sleep 0.3; kill -INT $PPID) &'
do forever; done = done + 1; end
stop: say 'stopping' condition('C') condition('I') condition('S') condition('D')
done = 1
return
