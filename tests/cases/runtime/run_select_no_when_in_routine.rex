/* a SELECT without a match inside a routine ends the whole program */
say kind(1)
say kind(2)
call kind 7
say 'never'
exit
kind: procedure
  select
    when arg(1) = 1 then return 'one'
    when arg(1) = 2 then return 'two'
  end
  return 'other'
