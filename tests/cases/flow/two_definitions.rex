if c then x = 1
else x = 2
say x
