say 'one'
/* a comment /* nested */
say 'two'
