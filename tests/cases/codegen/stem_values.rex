/* a stem used as a value stands for its name entry; a compound reads the stem itself */
a. = 1
x = a.
say a. + 1 a.x
call a. x
parse var x a. b.x
