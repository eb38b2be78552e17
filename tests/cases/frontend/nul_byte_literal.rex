/* A hexadecimal or binary string may hold '00'x: its bytes are made when the program runs */
say 'a' c2x('41 00'x) length('00'x) c2x('00000000 01000001'b) length('0 00'x)
z = '00'x
x = 'a' || z || 'b'
say length(x) c2x(x) c2x(z || '00'X) pos('00'x, x) c2x(translate('a-b', '00'x, '-'))
say x
say c2x(x2c('00')) c2x(d2c(0)) c2x('00'x'41'x)
/* The strict comparisons compare every byte */
say (z == '') (z \== '') (x == 'a') (x >> 'a') ('a' << x) (x == 'a'z'b') ('ab' >> x)
if z == '' then say 'cut'; else say 'whole'
/* Terms side by side keep their bytes too */
y = z x '00'x
say length(y) c2x(y) c2x(z x) length(x x)
exit
/* A label named like the built-in that makes the bytes takes the place of x2c(), not of the string */
x2c: return 'label'
