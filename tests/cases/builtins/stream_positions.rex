/* LINEOUT and CHAROUT at a position, LINEIN and CHARIN from one: a line written where the
   writer was moved ends the file, characters are written over in place */
'rm -f positions.tmp'
f = 'positions.tmp'
say lineout(f, 'one') lineout(f, 'two') lineout(f, 'three') lineout(f)
say linein(f, 1, 1) linein(f, 3) linein(f, 2, 0) '[' || linein(f, , 0) || ']' linein(f)
say lineout(f, 'TWO', 2) lineout(f)
say linein(f, 1) linein(f) '[' || linein(f) || ']' lines(f)
say charout(f, 'xy', 1) charout(f) charin(f, 1, 5) charin(f, 2, 3)
say charout(f, 'Z', 3) charin(f, 1, 20)
say lineout(f, 'new first', 1) linein(f, 1) '[' || linein(f) || ']'
say lineout(f, 'second', 9) lineout(f, 'third') lineout(f) linein(f, 2) linein(f)
/* a position without a text only moves the writer */
say lineout(f, , 2) lineout(f, 'SECOND') linein(f, 1) linein(f) '[' || linein(f) || ']'
say charout(f, , 4) charout(f, '-') charin(f, 1, 12)
/* a character past the one after the file's end is not written */
size = stream(f, 'C', 'QUERY SIZE')
say size charout(f, '!', size + 1) stream(f, 'C', 'QUERY SIZE') charin(f, size, 2)
size = stream(f, 'C', 'QUERY SIZE')
say charout(f, '?', size + 2) stream(f, 'C', 'QUERY SIZE')
'rm -f positions.tmp'
