/* An assignment without an expression assigns the empty text, to a variable, a stem or a compound. */
s =
say '['s']' length(s)
t. = 'x'
t. =
say '[' || t.1 || ']' length(t.7)
t.k = 'y'
t.k =
say length(t.k) '['t.k']'
a = 1; a =; say length(a)
