say 'before'
x = 1e999999999
say x * 1
say x * 10
say 'after'
