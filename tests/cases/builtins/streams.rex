/* Streams: LINEOUT LINEIN LINES CHAROUT CHARIN CHARS STREAM on a file and the standard streams */
'rm -f streams.tmp'
file = 'streams.tmp'
say stream(file) stream(file, 'C', 'QUERY EXISTS') '|'
say lineout(file, 'first') lineout(file, 'second line') stream(file) stream(file, 'S')
say lines(file) lines(file, 'C') linein(file) lines(file, 'C') linein(file) lines(file) lines(file, 'N')
say '[' || linein(file) || ']' stream(file, 'S')
say lineout(file) stream(file) chars(file) charin(file, 1, 3) chars(file) charin(file) charin(file, , 4)
say charout(file, 'xyz') lineout(file) '[' || charin(file, , 25) || ']' stream(file, 'C', 'QUERY SIZE')
say linein(file, 2) linein(file, 1) stream(file, 'C', 'CLOSE') stream(file, 'C', 'OPEN READ') linein(file)
say stream(file, 'C', 'close') stream('missing.tmp', 'C', 'OPEN READ') stream('missing.tmp', 'D')
say '[' || linein('missing.tmp') || ']' stream('missing.tmp', 'S') '[' || stream('missing.tmp', 'C', 'QUERY SIZE') || ']'
say lineout(, 'to the default stream') charout(, 'some ') charout(, 'characters') lineout(, '')
say lineout('<stdout>', 'to standard output') lineout('<stderr>', 'to the error stream')
say lines() linein() linein('') lines('<stdin>') charin() charin(, , 3) lines(, 'C') '[' || linein(, , 0) || ']'
say linein() lines() '[' || linein() || ']' '[' || charin() || ']' '[' || linein() || ']'
'rm -f streams.tmp'
