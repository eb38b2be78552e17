/* Lengths in typed arithmetic: a length is a whole number, whatever its argument holds. */
letters = 0
text = 'the quick brown fox jumps'
rest = text
do while rest \= ''
  parse var rest word rest
  letters = letters + length(word)
  if letters > 10 then letters = letters - length(text) + length('ab')
end
say 'letters' letters
n = 0
do i = 1 to 12
  n = n + length(i) * 2
end
say 'digits of the counter' n
k = 999999990
do j = 1 to 3
  k = k + length('abcd')
end
say 'past the precision' k
e = ''
z = 5 - length(e)
do 2
  z = z + length(e) + length(z)
end
say 'empty and own length' z
