/* texts.rex: transforms of a text of about N bytes (1000000 to the benchmark, 20000 in the
   suite): the text is built by appending pieces to chunks and chunks to it, then reversed, translated, overlaid and changed, scanned
   with POS and SUBSTR, and the results gathered by concatenation onto one variable */
parse arg n
if n = '' then n = 20000
text = ''
i = 0
do while length(text) < n
  chunk = ''
  do 40
    i = i + 1
    chunk = chunk || 'the quick brown fox' i 'jumps over the lazy dog; '
  end
  text = text || chunk
end
say 'length' length(text) 'pieces' i
back = reverse(text)
say 'reverse' substr(back, 1, 30)
caps = translate(text, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz')
say 'translate' substr(caps, length(caps) - 29)
mid = length(text) % 2
over = overlay('<middle>', text, mid)
say 'overlay' substr(over, mid - 5, 20)
changed = changestr('fox', text, 'cat')
say 'changestr' length(changed) substr(changed, 1, 30)
/* every fox, found by POS from where the last one was, and the number after it gathered into a
   line of words */
line = ''
foxes = 0
p = pos('fox ', text)
do while p > 0
  foxes = foxes + 1
  e = pos(' ', text, p + 4)
  line = line substr(text, p + 4, e - p - 4)
  p = pos('fox ', text, e)
end
say 'foxes' foxes 'numbers' words(line) word(line, words(line))
/* a sample of every 97th piece of ten characters, with separators */
out = ''
do q = 1 to length(text) - 10 by 97
  out = out || substr(text, q, 10) || '|'
end
say 'sample' length(out) substr(out, 1, 44)
