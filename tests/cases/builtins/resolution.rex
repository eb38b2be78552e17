/* A label of the program wins over a built-in function; CALL of a built-in sets RESULT */
call substr 'abcdef', 2, 3
say result
call LEFT 'abc', 5, '.'
say '[' || result || ']'
call reverse 'abc'
say result
say left('abc', 2) right('abc') Right('xyz')
say 'SUBSTR'('abcdef', 3) 'LENGTH'('four') LENGTH('five!')
say '[' || substr('abc', 2, , '.') || ']' '[' || overlay('a', 'b', , , ) || ']' '[' || substr('abc', 1, 5, ) || ']'
say (date() = date('N')) (length(time()) = length(time('n')))
call charout , 'no argument before the comma: '
call lineout , result
exit
right: parse arg text
  return 'own right of' text
