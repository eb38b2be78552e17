/* XRANGE, BITAND, BITOR, BITXOR and JUSTIFY, and USERID's shape */
say xrange('a', 'e') '|' xrange('x', 'x') '|' length(xrange(x2c('01'))) c2x(right(xrange(x2c('01')), 2))
say c2x(bitand(x2c('73'), x2c('27'))) c2x(bitor(x2c('15'), x2c('24'))) c2x(bitxor(x2c('12'), x2c('22')))
say c2x(bitand(x2c('1234'), x2c('0f'))) c2x(bitand(x2c('1234'), x2c('0f'), x2c('f0'))) c2x(bitor(x2c('0f'), x2c('1234'))) c2x(bitxor(x2c('f0'), x2c('ffff'), x2c('0f')))
say bitand('abc') bitor('abc', , ' ') bitxor('AB', '  ') '[' || bitand('', '') || ']'
do n = 3 to 14
  say n '[' || justify('The blue sky', n) || ']'
end
s = 'a b c d e f'
do n = 11 to 17
  say n '[' || justify(s, n, '_') || ']'
end
say '[' || justify('  a  b  ', 9, '+') || ']' '[' || justify('abc', 5, '-') || ']' '[' || justify('', 3) || ']' '[' || justify('a  b', 0) || ']'
say '[' || justify('ab   cd  ef', 8, '-') || ']' '[' || justify('abcdef ghi', 4) || ']' '[' || justify('a b c', 4) || ']'
u = userid()
say (u \= '') (words(u) = 1)
