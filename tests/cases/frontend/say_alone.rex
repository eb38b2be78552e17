say 'before'
say
say;say 'after'
say
