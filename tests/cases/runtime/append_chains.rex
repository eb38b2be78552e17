/* Concatenations onto the variable they assign: a chain of || and blank concatenation appends in
   place; where the variable is also read on the right, or an operand calls a routine, the chain
   is built whole first, so every line prints what REXX gives */
out = ''
do i = 1 to 5
  out = out || i || '-' || i * i || ';'
end
say out
line = 'words:'
do i = 1 to 4
  line = line 'w'i word('a b c d', i)
end
say line
mixed = 'x'
mixed = mixed || 'y' 'z' || (mixed || 'q') 'end'
say mixed
/* read again on the right: the old value twice */
out = 'ab'
out = out || out || 'x'
say out
out = out 'then' out
say out
/* read inside a tail on the right */
a.ab = 'tail'
key = 'ab'
key = key || '-' || a.key
say key
/* an operand that calls a routine: built whole */
s = 'start'
s = s || '+' || twice('ab') || '+'
say s
/* never set before: its own name */
fresh = fresh 'then' 'more'
say fresh
exit
twice:
  return arg(1) || arg(1)
