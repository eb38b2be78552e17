/* CENTRE is CENTER by its other spelling, and its errors name it CENTER */
say centre('ab', 6, '*') center('ab', 5)
say centre('a', 3, 'xy')
