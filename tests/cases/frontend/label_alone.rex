say 1
foo:
say 2
