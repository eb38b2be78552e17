/* Words: WORDS WORD WORDINDEX WORDLENGTH WORDPOS SUBWORD DELWORD */
s = '  Now is  the time  '
say words(s) words('') words('   ') words('one')
say '[' || word(s, 1) || ']' '[' || word(s, 3) || ']' '[' || word(s, 5) || ']' '[' || word('', 1) || ']'
say wordindex(s, 1) wordindex(s, 3) wordindex(s, 9) wordlength(s, 2) wordlength(s, 4) wordlength(s, 5)
say wordpos('the', s) wordpos('is the', s) wordpos('is  the', s) wordpos('time now', s) wordpos('', s)
say wordpos('is', s, 3) wordpos('the', s, 3) wordpos('Now', s, 1) wordpos('x', '')
say '[' || subword(s, 2) || ']' '[' || subword(s, 2, 2) || ']' '[' || subword(s, 4, 5) || ']' '[' || subword(s, 6) || ']' '[' || subword(s, 1, 0) || ']'
say '[' || delword(s, 2) || ']' '[' || delword(s, 2, 2) || ']' '[' || delword(s, 1, 1) || ']' '[' || delword(s, 5) || ']'
say '[' || delword('a b c d', 4) || ']' '[' || delword('a b c', 2, 0) || ']' '[' || delword('', 1) || ']'
