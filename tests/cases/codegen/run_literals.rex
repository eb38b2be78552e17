/* literals print as written; texts reach C unchanged */
r = 1.5
say r 0.26 1.10 01.50
say 1.0000001 1.0000002
say r + 1 200 * 200
say 'a "quoted" \ text, 100% sure'
say "it's" 'what??!'
what? = 'asked'
say what?
s.? = 'stem of ?'
say s.?
say 'two
lines'
