/* comments.rex: every place a comment may stand
 * a header comment that spans lines,
 * with /* a nested comment */ inside it
 */
x = 1   /* a comment after code ends the clause */
y = 2
say x y /* two */ 3 /* comments */ 4
say x /* a comment inside
         a clause, across lines */ + y
/**/say 'empty comment first'
z = 'a /* not a comment */ b' /* but this is */
say z
/* a comment alone on its line */
say 'done' /* /* nested */ at the end */
say 'continued',   /* a comment after the comma */
    'on the next line'
