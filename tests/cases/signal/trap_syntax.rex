/* SIGNAL ON SYNTAX: a run-time error goes on at the trap's label with RC the error's number and
   SIGL its line, in the routine where it happens; the trap is off once it fired, a routine's
   traps end with it, and an error that no trap takes ends the program as before */
signal on syntax
say condition('C') '|' condition('I') '|'
x = 1 / 0
say 'not reached'
syntax: say rc errortext(rc) sigl condition('C') condition('I') condition('S')
i = 0
do forever
  i = i + 1
  signal on syntax name bad
  if i = 2 then y = 'a' + i
  say 'pass' i
end
bad: say 'bad at' sigl rc errortext(rc) 'after pass' i
call check 'abc'
say 'back' result condition('S')
signal on syntax name bad2
say substr('abc', 0)
bad2: say 'substr' rc sigl errortext(rc)
n = 0
y = 7 // n
say 'not reached either'
exit
check: procedure
  signal on syntax name inside
  return 'x' * 2
inside: say 'inside' rc sigl condition('S')
  return 'caught'
