say 'after a byte order mark'
