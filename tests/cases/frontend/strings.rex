/* Doubled quotes, hexadecimal and binary strings */
say 'it''s' "say ""hi"""
say '''' """" '' "" 'a''''b'
say '41'x || '42'x  c2x('0a'x)
say '01000001'b
say '41 42'x '4142'X '141  42'x '4142'x'43'x "41"x
say c2x('1 42'x) c2x('1 0100 0001'b) c2x('101'b) length(''x) length(''b)
say '41'xy '41'x.y
xy = 'v'
say '41'xy
say 'ab'"cd" "ab"'cd'
say c2x('e9'x) '3132'x + 1
