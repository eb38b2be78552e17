say 1 ` 2
say (
