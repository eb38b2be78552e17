/* WORD, WORDINDEX and WORDLENGTH of every word of texts of 0 to 27 bytes, and one past the last:
   words that start and end on either side of every multiple of eight bytes, runs of blanks and
   tabs of any length, blanks at both ends and none */
pieces = 'a bc defghij klmnopqr' || '09'x || 'st' || '09'x || '09'x || 'uvw   xyz'
do start = 1 to 5
  do size = 0 to 27 - start
    t = substr(pieces, start, size)
    line = size':'
    do n = 1 to words(t) + 1
      line = line word(t, n)'/'wordindex(t, n)'/'wordlength(t, n)
    end
    say line
  end
end
say word(' '||'09'x||'   x', 1) wordindex('abcdefghijklmnopqrstuvwxyz  z', 2) word(copies(' ', 17)'end', 1) word('a b c', 1234567)'.'
/* a word that runs two blocks of eight past its start; eight one-byte words in eight bytes */
say word('x abcdefghijklmnopqrstu y', 2) word('x abcdefghijklmnopqrstu y', 3) wordlength('ab' || copies('c', 20) 'd', 1)
t = 'abcdefgh'
say word('a b c d e f g h i j', 8) word('a b c d e f g h i j', 9) word(t t t, 3)'|'word(t' 't' 't' ', 4)'|'
