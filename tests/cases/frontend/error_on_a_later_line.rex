say 1

say 2
/* comment */
say (3
say 4
