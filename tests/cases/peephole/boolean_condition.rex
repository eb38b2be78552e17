if 2 then say 'x'
