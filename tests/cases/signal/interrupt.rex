/* SIGINT raises HALT, which ends the program with error 4 on the line that
   runs; the command sends it to the program, the shell's parent, while the loop runs */
say 'looping'
'(sleep 0.3; kill -INT $PPID) &'
i = 0; do forever; i = i + 1; if i < 0 then say i; end
