/* REXX's operator priorities: prefix, **, * / % //, + -, concatenation, comparisons, &, | && */
x = ''
if x == '' | x == ',' then say 'default'
a = 3; b = 4
ok = a > 2 & b < 5 & a \= b
say ok
say 2 ** 3 ** 2
say -3 ** 2
say 2 ** 3 ** 2 -3 ** 2
say 1 = 1 2
say 'x' || 1 + 2
say (1 && 0) (1 && 1) (0 && 0)
x = 'a b'
if x = 'a' 'b' then say 'yes'
say 1 | 0 & 0
say 1 && 1 | 1
say 1 && 1 && 1
say 1 < 2 = 1
say \0 + 1 \1
say 1 \0
say - - 2 ** 2
say 2 + 3 * 4 ** 2 // 5
say 7 % 2 * 3 - 1
say 3 > 2 > 1
say 'ab' = 'a'||'b' 'c' = 'ab c'
