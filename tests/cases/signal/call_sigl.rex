/* a call of a routine sets SIGL to its line, in the caller's variables: a routine with
   PROCEDURE does not see it, one without does */
call a
say 'main' sigl
x = f()
say 'main' sigl x
exit
a: procedure
  say 'in a' sigl
  return
f: say 'in f' sigl
  return 1
