/* standard input: PARSE PULL, PARSE LINEIN, LINEIN and LINES */
parse pull w1 w2
say '[' || w1 || '][' || w2 || ']'
parse upper pull w1 w2
say '[' || w1 || '][' || w2 || ']'
parse linein w1
say '[' || w1 || ']'
say lines('') linein('')
parse value w1 with a 'linein' b
say '[' || a || '][' || b || ']'
parse value 'abcdef' with 'c' w1 +1 w2 1 w3 =3 w4
say '[' || w1 || '][' || w2 || '][' || w3 || '][' || w4 || ']'
say lines('')
say '[' || linein('') || ']'
