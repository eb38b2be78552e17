say 1
say '0100 001'b
