say 'start'
do i = 1 to 3
  say i
  select
    when i = 1 then say 'one'
  end
