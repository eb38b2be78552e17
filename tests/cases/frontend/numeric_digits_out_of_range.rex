say 1
numeric digits 4
