/* LEFT, RIGHT, WORD, COPIES, SUBSTR and FORMAT with whole-number arguments in every form: a
   constant, a counter, a computed result, a text with blanks, point or exponent, a decimal that
   is whole; a pad character, a length of 0, texts holding '00'x; SAY with repeated pieces; results
   growing and shrinking from one turn of a loop to the next; FORMAT and TRUNC of values that
   come out as zero (TRUNC keeps the sign of a negative number, FORMAT drops it) */
n = 3
say '['left('abc', n)']' '['right('abc', n + 2)']' '['left('abc', 0)']' '['right('abc', 0)']'
say '['left('abc', ' 5 ')']' '['right('abc', '5.0')']' '['left('abcdef', '2E1')']' '['right('ab', 1e1, '*')']'
half = 2.5
say '['left('abcdef', half * 2)']' '['right('abcdef', half * 2)']' '['left('xy', 7 / 7, '.')']'
say '['left('x', 4, '-')']' '['right('x', 4, '0')']' '['left('', 3, '+')']' '['right('', 0)']'
say '['copies('ab', n)']' '['copies('ab', '0')']' '['copies('', 5)']' '['substr('abcdef', n, 2, '.')']'
say '['word('one two  three', n)']' '['word('one two', n)']' '['word('  one  ', 1.0)']'
z = 'a' || '00'x || 'b'
say 'nul:' z left(z, 4) || z 'end'
say c2x(left(z, 5, '00'x)) c2x(right(z, 4)) c2x(left(z, 2)) length(copies(z, n)) c2x(word(z 'c', 2))
say format(3.14159, 4, 2) format(-2.5, , 0) format(12345.678, 2, 2, 2, 0) format(7, n, n) format('-1.25', 2, 1)
say format(0.000001234, , 3) format(123, 5) '['format(-0.004, 2, 2)']' format(99.999, 3, 2)
say format(-0.4, , 0) format(-0.5, , 0) trunc(-0.001, 2) trunc(-0.5) trunc('-0.0', 1) trunc(-0) trunc(-12.345, 1) format(-100, 4) format(0, 2, 1) format(-0.00001, 1, 3) format(-1200, , 1)
q = 7
say right(q, 6) right(q * 1000, 3) left('item' || q, 8)'|' right(-q, 4) right(q / 2, 6)
s = 'same'
say s s s
numeric digits 3
say '['left('abc', 5)']' '['right('abc', 4.00)']' '['right(12345678, 4)']' format(123.456, , 1) right(q * 1000, 5)
do w = 1 to 4
  say right('ab', w * 40 - 39, '.') || '|' || copies('xyz', w * 3 - 2) || '|' || center('c', w * 2, '=')
end
do w = 4 to 1 by -1
  say left('ab', w * 40 - 39, '.') || '|' || copies('xy', w * 5) || '|' || substr('abc', 2, w * 30, '+')
end
