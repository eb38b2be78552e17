/* Counts and positions of the built-ins are whole numbers of up to 2147483647 in magnitude,
   whatever NUMERIC DIGITS: beyond the precision they are read from their texts (at five digits
   123456 has more digits than the precision, as do 1e6 and '1.23456E+5'); a nonzero fraction
   digit, even one the precision would round away, is refused. The last line asks for one past
   the limit. */
numeric digits 5
say length(left('abc', 123456)) length(copies('ab', 100000)) length(right('x', 100001, '.'))
say length(substr('abcdef', 2, 123456)) '['word('a b c', 1234567)']' wordpos('c', 'a b c', 1) length(left('abc', 1e6))
say length(left('abc', '1.23456E+5')) length(left('abc', 123456.0)) '['word('a b', 1234567890)']'
say length(center('x', 123457)) length(overlay('x', 'abc', 123456)) length(insert('x', 'abc', 123456))
say length(left('abc', '  7 ')) length(left('abc', '-0')) (format(2.5, 123456) == copies(' ', 123455)'2.5')
numeric digits 9
say length(left('abcdef', 12345.000)) length(left('abcdef', 2147483647 - 2147483640))
numeric digits 12
say length(left('abc', 1234567))
say left('abc', 2147483648)
