/* linein() with nothing inside reads standard input, as linein('') does */
x = linein()
say 'got' x
say linein('')
say linein() 'and' linein( )
say '[' || linein() || ']'
