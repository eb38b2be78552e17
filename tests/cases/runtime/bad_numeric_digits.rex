say 'before'
n = 'ten'
numeric digits n
say 'after'
