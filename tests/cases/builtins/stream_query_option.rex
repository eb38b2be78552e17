/* STREAM's QUERY takes one option word */
say stream('query.tmp', 'C', 'QUERY EXISTS') '|'
say stream('query.tmp', 'C', 'query  size  x')
