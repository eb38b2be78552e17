/* STREAM commands: OPEN with REPLACE and APPEND, QUERY of a file's type and times, words in
   any case with blanks around them */
'rm -f commands.tmp'
f = 'commands.tmp'
say lineout(f, 'one') lineout(f, 'two') stream(f, 'C', ' close ')
say stream(f, 'C', 'open write replace') lineout(f, 'new') stream(f, 'C', 'CLOSE') linein(f) lines(f)
say stream(f, 'C', 'OPEN WRITE APPEND') lineout(f, 'more') stream(f, 'C', 'CLOSE') linein(f, 1) linein(f)
say stream(f, 'C', 'QUERY SIZE') stream(f, 'C', 'query   streamtype') (stream(f, 'C', 'QUERY EXISTS') \== '')
say length(stream(f, 'C', 'QUERY DATETIME')) length(stream(f, 'C', 'QUERY TIMESTAMP'))
say translate(stream(f, 'C', 'QUERY DATETIME'), '99999999999999999', '0123456789')
say translate(stream(f, 'C', 'QUERY TIMESTAMP'), '9999999999999999999', '0123456789')
say '[' || stream('missing.tmp', 'C', 'QUERY STREAMTYPE') || ']' '[' || stream('missing.tmp', 'C', 'QUERY DATETIME') || ']'
say stream(f, 'C', 'OPEN BOTH REPLACE') stream(f, 'C', 'QUERY SIZE') lines(f) stream(f, 'C', 'OPEN BOTH APPEND')
say stream(f, 'C', 'OPEN') lineout(f, 'last') stream(f, 'C', 'FLUSH') charin(f, 1, 4)
'rm -f commands.tmp'
