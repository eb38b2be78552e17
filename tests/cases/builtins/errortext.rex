/* ERRORTEXT: the texts of errors and of their subcodes */
do n = 0 to 10
  say n '[' || errortext(n) || ']'
end
say errortext(40) '|' errortext(42) '|' errortext(54) '|' errortext(90) '|' errortext(99) || '|'
say errortext('40.13')
say errortext(40.3, 'N')
say errortext(16.1, 's')
say errortext(' 16 ') '|' errortext(16.0) '|' errortext(16.5) || '|' errortext(6.1)
say errortext(100) '|' errortext(101) '|' errortext(102)
