/* A word number must be positive (error 40.14): 0 held as a whole number is refused as its text is */
i = 1
say word('a b', i) word('a b', i + 1)
say word('a b', i - 1)
