/* VALUE's name must be a valid symbol */
say value('a')
say value('a b')
