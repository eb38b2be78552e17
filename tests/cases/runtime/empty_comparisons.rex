/* = and \= with the empty text, on texts, numbers and results: each line prints what REXX prints */
list = '1|10|a|-1|.5|1 of 2|9e3|+7| |abc |x0|'
do while list \== ''
  parse var list v '|' list
  say '['v']' (v = '') (v \= '') ('' = v) ('' \= v) (v == '') (v || '' = '') (v || '' \= '')
end
n = 32768; say (n = '') (n \= '') (n * 2 = '') ('' \= n - 1) (n + 1 \= '')
e = ''; say (e = '') (e \= '') ('' = e) (e == '')
t = '  '; say (t = '') (t \= '') (t == '')
do i = 1 to 3
  if i = 2 then w = ''
  else w = i 'x'
  if w \= '' then say i 'not empty'
  else say i 'empty'
end
