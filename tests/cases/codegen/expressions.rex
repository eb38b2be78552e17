/* every expression form and its slot counts */
x = a > 1
x = 1 < a
x = 'abc' = a
x = a \= 'abc'
x = a == b
x = a \== b
x = a >> b
x = a << b
x = a >= b
x = a >>= b
x = a <= b
x = a <<= b
x = a && b
x = a - b
x = a + b * 2
x = 5 - 3
x = 'abc' || b
x = (a || b) || (c || d)
x = length('abc') length(a) length(a b)
x = lines() lines('f') lines(f)
x = linein('f') linein(f) linein(a b)
x = f(a) f('s') f(a + 1) f(a, b) f(a b)
x = a.b.1 + a.c
