say 'ab' || 'cd'
say 'Total:' 5
say 'x' || 3
