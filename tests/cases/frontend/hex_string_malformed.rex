say "x" "bad" '4 1'x
