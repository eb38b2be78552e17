/* Searching texts: POS LASTPOS COUNTSTR CHANGESTR ABBREV COMPARE VERIFY TRANSLATE */
s = 'Hello world'
say pos('o', s) pos('o', s, 6) pos('o', s, 9) pos('', s) pos('x', '') pos('world', s) pos('lo', s, 20)
say lastpos('o', s) lastpos('o', s, 7) lastpos('o', s, 4) lastpos('', s) lastpos('Hello', s) lastpos('d', s, 100)
say countstr('an', 'banana') countstr('aa', 'aaaa') countstr('', 'abc') countstr('x', '')
say '[' || changestr('a', 'banana', 'o') || ']' '[' || changestr('an', 'banana', '') || ']' '[' || changestr('', 'abc', 'x') || ']'
say '[' || changestr('aa', 'aaaaa', 'b') || ']' '[' || changestr('x', '', 'y') || ']'
say abbrev('PRINT', 'PRI') abbrev('PRINT', 'PRI', 4) abbrev('PRINT', 'PRINTER') abbrev('PRINT', '') abbrev('PRINT', '', 1)
say abbrev('PRINT', 'pri') abbrev('', '') abbrev('PRINT', 'PRINT', 5)
say compare('abc', 'abc') compare('abc', 'abd') compare('abc', 'ab') compare('ab ', 'ab') compare('ab--', 'ab', '-') compare('', '')
say verify('123', '0123456789') verify('12a3', '0123456789') verify('abc', 'b', 'M') verify('abc', 'b', 'm', 3)
say verify('', 'abc') verify('abc', '') verify('aabbc', 'ab', 'N', 2) verify('abc', 'abc', 'Match')
say translate('abc') translate('abcabc', 'xy', 'ab') translate('abc', 'xyz') translate('abcd', 'x', 'abc', '.')
say '[' || translate('a-b-c', ' ', '-') || ']' '[' || translate('') || ']' translate('hello', 'HE', 'he')
say translate('abc', , ) translate('abc', , , 'x') '[' || translate('abc', '') || ']' translate('abc', , 'b')
