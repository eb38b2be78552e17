/* a fault inside a routine names the routine's line and ends the whole program */
say 'calling'
call check 4
call check 'four'
say 'not reached'
exit

check: procedure
  arg amount
  do i = 1 to 2
    say 'check' amount i
    total = amount + i
  end
  return total
