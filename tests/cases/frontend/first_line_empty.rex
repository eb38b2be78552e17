
say 1
