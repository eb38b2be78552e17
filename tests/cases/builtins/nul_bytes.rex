/* Texts hold any byte, '00'x included, through joins and built-in functions */
z = d2c(0)
say length(z) c2x(z) c2d(z) c2x(x2c('00')) c2x(x2c('6100 62')) c2x(b2x('0'))
x = 'a' || z || 'b'
say length(x) c2x(x) c2x(reverse(x)) pos(z, x) lastpos(z, x || z) countstr(z, x || x)
say c2x(substr(x, 2)) c2x(left(x, 2)) c2x(right(x, 2)) c2x(strip(z || x || z, 'B', z)) c2x(copies(z, 3))
say c2x(changestr(z, x, '--')) c2x(changestr('b', x, z)) c2x(translate(x, '.', z)) c2x(translate(x))
say c2x(insert(z, 'ab', 1)) c2x(overlay(z, 'abc', 2)) c2x(delstr(x, 1, 1)) c2x(center(z, 3)) verify(x, 'ab')
say words('a' || z || ' b') c2x(word(z || ' b', 1)) c2x(space(' a' || z || '  b ')) c2x(subword(x || ' c', 1, 1))
say compare(x, 'a') compare(z, '', z) abbrev(x, 'a' || z) datatype('1' || z) datatype(z, 'X') c2x(bitor(z, 'A'))
say c2x(xrange(z, '02'x)) wordpos(z, 'a ' || z) length(z || z) c2x(lower('A' || z || 'B'))
say x
