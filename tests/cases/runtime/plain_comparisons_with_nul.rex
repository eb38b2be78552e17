/* Plain comparisons compare every byte within the texts' lengths: '00'x is no blank and no end
   of the text, bytes compare unsigned, and a text holding '00'x is no number. */
say ('a'||'00'x = 'a') ('a' = 'a'||'00'x) ('a'||'00'x > 'a') ('a'||'00'x < 'a') ('a'||'00'x \= 'a')
say ('00'x = '') ('' = '00'x) ('00'x < ' ') ('a'||'00'x||'b' = 'a'||'00'x||'c') ('a'||'00'x||'b' < 'a'||'00'x||'c')
say ('a'||'0a'x = 'a') ('a'||'09'x = 'a') (' a' = 'a  ') ('0d'x||'a' = 'a') ('a'||'ff'x > 'a') ('80'x < 'a')
say ('a '||'00'x = 'a') ('a'||'00'x >= 'a ') ('00'x||'a' < 'a') ('a'||'01'x < 'a') ('a'||'0b'x = 'a')
x = '1'||'00'x
say (x = 1) datatype(x) (x == '1') (x||'' = '1') (x > 0)
y = 'a'||'00'x
say (y = 'a') (y \= 'a') (y > 'a') ('a' < y) (y = y) (y >= 'a'||'00'x)
z = '00'x
if z = '' then say 'blank'; else say 'not blank'
if z \= '' then say 'differs'
