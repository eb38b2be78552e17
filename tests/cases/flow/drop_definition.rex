/* DROP defines the variable anew: the 5 reaches the first SAY and not the one after the DROP */
x = 5
say x
drop x
say x
y = 7
drop z
say y z
