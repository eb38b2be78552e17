/* comparisons where one side is a text that is no number, beside those that are numbers */
a = 'apple'
b = 'banana'
say (a = 'apple') (a = 'apple  ') (a \= 'apple') (a > b) (a < b) (a >= 'apple') (a <= 'apple') (b > a)
say ('apple' = a) ('banana' > a) ('zebra' < a) (a \= '') ('' = a) (a >= 'b') (a <= 'b')
say (a = 5) (a > 5) (5 < a) (a > 'Apple') (a < 'apples') (a = 'apple' || '') (a > 99999)
c = ' apple'
say (c = a) (a = c) (c = 'apple')
n = '10'
m = '9'
say (n > m) (n = '10.0') ('1e1' = n) (n > 'x')
e = 'e5'
say (e = 'e5') (e > 'e4') (e < 5)
rest = 'two words'
count = 0
do while rest \= ''
  parse var rest word rest
  count = count + 1
end
say count
if a > b then say 'wrong'
else say 'right'
select
  when a = 'pear' then say 'pear';
  when a \= 'apple' then say 'not apple';
  when a = 'apple' then say 'apple';
  otherwise say 'none'
end
/* conditions against an integer literal, on each kind of value */
do v = 1 to 6
  select
    when v = 1 then x = 7;
    when v = 2 then x = '7';
    when v = 3 then x = 7.5;
    when v = 4 then x = 40000;
    when v = 5 then x = 'abc';
    otherwise x = ' 7 '
  end
  line = v
  if x > 7 then line = line 'gt'
  if 7 < x then line = line 'lt'
  if x = 7 then line = line 'eq'
  if x \= 7 then line = line 'ne'
  if x >= 7 then line = line 'ge'
  if 7 >= x then line = line 'le'
  say line
end
