/* a variable holding a text that is no number, which later holds a number and then text again:
   each comparison must read what the variable holds now. Each line prints what REXX prints */
v = '1 of 2'
say (v = '') (v \= '') (v > 5) (v = '1 of 2') (v < '1 of 3')
parse value '12 and more' with v .
say (v = 12) (v = '12.0') (v > 5) (v + 1)
parse value 'x' || v with v
say (v = 'x12') (v > 5) (v \= '')
v = 40000
say (v = 40000.0) (v > 39999) (v + 1)
v = v || ' apples'
say (v = '40000 apples') (v > '4') (v \= '')
v = length(v)
say (v = 12) (v > 9) (v + 1)
v = substr('x7 y', 2, 2)
say (v = 7) (v \= '') (v * 2)
v = substr('x7 y', 2, 3)
say (v = '7 y') (v > 7) (v \= '')
v = 'abc'; w = v
say (w = 'abc') (w > 'abb') (w = 5)
v = 5; say (w = 'abc') (v = 5) (w \= v)
a.1 = '3 of 4'; say (a.1 = '') (a.1 > 2)
a.1 = 3 * 4; say (a.1 = 12) (a.1 > 2)
rest = '9 of the 10 words in it'
n = 0; total = 0
do while rest \= ''
  parse var rest word rest
  n = n + 1
  if datatype(word, 'W') then total = total + word
end
say n total
rest = '1 2 3'
do while rest \= ''
  parse var rest word rest
  say word (rest = '') (rest = 2) (rest \= '')
end
select
  when v = 'x' then say 'x'
  when v > 4 then say 'over four'
  otherwise say 'other'
end
do i = 1 to 3
  if i // 2 = 1 then t = i 'a'
  else t = i
  say (t || '' = i'.0') (t || '' > 1) (substr(t, 1) = i'.0')
end
