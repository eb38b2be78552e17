/* VALUE and SYMBOL of computed names under -o: any variable may be read or set by its record */
count = 0
name = 'COUNT'
do 3
  old = value(name, value(name) + 1)
end
say count old
n = 5
m = n * 2
say value('m') n + m value(substr('xn', 2))
do i = 1 to 10
  if i = 2 then old = value(translate('i'), i * 4)
  say i
end
limit = 3
do k = 1 to limit
  call set 'LIMIT', 1
  say k limit
end
total = 0
do j = 1 to 3
  total = total + j
end
say value('TOT' || 'AL') symbol('TOT' || 'AL') symbol(name) symbol('NOT' || 'SET')
exit
set: procedure expose limit
  parse arg which, new
  old = value(which, new)
  return
