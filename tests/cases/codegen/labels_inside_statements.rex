/* a label inside a statement lies in the segment of that statement, and a call of it enters the
   segment there; a label in a loop that never runs lies in no segment, and a call of it goes the
   way of a name that is no label */
call inner
call nowhere
exit
outer:
  if arg() = 0 then do
    inner: say 'inner'
  end
  do while 0
    nowhere: say 'never'
  end
  return
