/* SYMBOL takes one argument */
say symbol('a')
say symbol('a', 'b')
