/* The word functions on a text of 100000 words, blanks and tabs between them: each walks the text
   once from its start, so that the time grows with the text's length, not with its square. SPACE
   alone ends words at spaces only, as regina does: a tab stays inside its word there */
t = copies('ab' || '09'x || 'cd  ', 50000) || 'ab cd ef'
say words(t) word(t, 100001) word(t, 100003) '['word(t, 100004)']' wordindex(t, 100002) wordlength(t, 100003)
say wordpos('cd ab cd ef', t) wordpos('ab cd ab', t, 99990) wordpos('cd ef', t, 100003) wordpos('ef ab', t)
say length(space(t)) length(space(t, 0)) c2x(left(space(t, 2, '.'), 14)) right(space(t, 1), 11)
say length(subword(t, 2)) length(subword(t, 3, 99998)) subword(t, 99999, 5) '['subword(t, 100004)']'
say length(delword(t, 2)) length(delword(t, 3, 99997)) '['delword(t, 1, 100001)']'
j = justify(t, 400010)
say length(j) left(j, 12) right(j, 12) length(justify(t, 100))
s = 'a' || '09'x || 'b  c'
say c2x(space(s, 0)) c2x(space(s)) c2x(space(' ' || '09'x || 'a ', 1)) c2x(space('09'x, 1)) words(s) c2x(justify(s, 8)) c2x(subword(s, 2))
