/* PARSE reads every byte of its source, '00'x included, by words, patterns in variables and
   positions; ARG upper-cases the whole argument. */
s = 'k'||'00'x||'v w'||'00'x
z = '00'x
parse var s p (z) q
say c2x(p) c2x(q)
parse var s w1 w2
say c2x(w1) c2x(w2)
parse var s 2 m 3 rest
say c2x(m) c2x(rest)
parse value s with v1 (z) v2
say c2x(v1) c2x(v2)
parse upper var s u1 u2
say c2x(u1) c2x(u2)
rest = s
do while rest \== ''
  parse var rest word rest
  say c2x(word)
end
call f 'a'||'00'x||'b', '00'x
exit
f:
  arg u, v
  say c2x(u) c2x(v)
  return
