/* An instruction that is not translated stops the compilation: it never runs as a command. */
say 'before'
  Interpret 'say 1'
