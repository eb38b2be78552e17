/* VALUE takes one to three arguments */
say value('a', 'b', 'SYSTEM') value('a', , 'SYSTEM')
say value('a', 'b', 'SYSTEM', 'd')
