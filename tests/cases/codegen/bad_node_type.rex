/* the prefix operators translate: NOT and NEG of variables become Not and Negate calls */
x = \a
say -b
say 'after'
