/* VALUE and SYMBOL of compound names in a procedure: an exposed stem is the caller's, any other
   stem is the procedure's own */
a.1 = 'one'; b.1 = 'bee'; i = 1
call sub
say a.1 a.2 b.1 value('a.2') symbol('a.2')
exit
sub: procedure expose a.
  i = 2
  say value('a.1') value('b.1') symbol('a.1') symbol('b.1') symbol('a.') value('a.i')
  call value 'a.i', 'two'
  call value 'b.1', 'gone'
  return
