/* Whole numbers kept in C integers are read as REXX values wherever something needs one */
total = 0
do i = 1 to 4
  total = total + i * 10
end
say 'said' total i
say 'joined' total || i 'and' total'-'i
say 'length' length(total) 'abs' abs(-total) 'max' max(total, 77)
call show total, i
say 'function' twice(total)
say 'result' result
a. = 'unset'
do j = 0 to 3
  a.j = j * j
end
k = 2
say 'elements' a.0 a.1 a.k a.3 a.4
m = 40000
a.m = 'far'
m = m + 1
a.m = 'farther'
m = m - 1
say 'far elements' a.m a.40001 a.39999
n = -3
a.n = 'negative'
p = n + 0
say 'negative element' a.n a.p
if total = 100 then say 'equal to a number'
if total = '100' then say 'equal to a text'
if total == '100' then say 'strictly equal to a text'
if total \== ' 100' then say 'not strictly equal to a padded text'
if total = ' 100 ' then say 'equal to a padded text'
if total < 'abc' then say 'less than a word'
if i > total then say 'wrong' ; else say 'compared two typed variables'
w = total
select
  when w = 99 then say 'wrong'
  when w >= 100 then say 'selected' w
  otherwise say 'wrong'
end
parse value total i with first second
say 'parsed' first second
say 'value' total + 0.5 total / 8 total * 1.5
return total
show: procedure
  parse arg amount, index
  say 'routine got' amount index
  return
twice: procedure
  arg number
  return number * 2
