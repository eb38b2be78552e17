say 'before'
numeric fuzz 3
numeric digits 3
say 'after'
