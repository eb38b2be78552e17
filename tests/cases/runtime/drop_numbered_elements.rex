/* DROP of elements kept in the number index, of text tails, beside a stem default, and of the stem */
a. = 0
a.1 = 5; a.2 = 6; k = 'x'; a.k = 7
drop a.1 a.x
say a.1 a.2 a.x a.3
b.1 = 1; b.7 = 2; b.01 = 3
drop b.7 b.01
say b.1 b.7 b.01 b.2
drop a.
say a.1 a.2 a.9
