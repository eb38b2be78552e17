/* VALUE and SYMBOL of literal names under -o: the variables a name reaches are current in their
   records where the call reads them, and what VALUE sets is read back after it */
count = 0
do 3
  old = value('COUNT', value('count') + 1)
end
say count old
/* a loop's control variable, kept in a C integer, read and set by name */
do i = 1 to 10
  say i value('i') symbol('i')
  if i = 2 then old = value('I', i * 4)
end
say 'after the loop' i
total = 0
do k = 1 to 4
  total = total + k
end
say value('total') value('k')
/* a literal name reaches only that variable; the others keep their fast paths */
n = 5
m = n * 2
say value('m') n + m
/* a tail read by name */
j = 2
s.j = 'two'
s.1 = 'one'
say value('s.j') value('S.1') symbol('s.j') symbol('s.3')
/* a procedure sees its own variables and the exposed ones by name, and sets them so */
shared = 'caller'
hidden = 'hidden'
call inner
say shared hidden value('local') symbol('local')
exit
inner: procedure expose shared
  say value('shared') value('hidden') symbol('shared') symbol('hidden')
  local = 'mine'
  say value('local') symbol('local')
  old = value('shared', 'set inside')
  old = value('hidden', 'set inside')
  say shared hidden old
  return
