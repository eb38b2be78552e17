parse value 'John Smith 42' with first last age
line = 'colour=blue'
parse var line key '=' value
say first last age key value      /* John Smith 42 colour blue */
parse value 'abcdef' with 'c' p 5 q
say p q                           /* d ef */
