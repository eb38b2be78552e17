say 'one'
say 'two
x = 1
