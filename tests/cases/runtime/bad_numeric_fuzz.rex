say 'before'
numeric fuzz 'x'
say 'after'
