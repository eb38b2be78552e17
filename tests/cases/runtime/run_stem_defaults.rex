/* Stem defaults and numbered elements: reading an unset element of a stem with a value gives the
   value without making the element, numbered elements set and read beside text tails, the names
   of unset numbered elements, tails that look like numbers but are not (01, -3, 1.0), a stem set
   again, and numbers far past the elements there are */
flag. = 1
do i = 1 to 12
  if i // 3 = 0 then flag.i = 0
end
line = ''
do i = 1 to 12
  line = line flag.i
end
say 'flags' line
k = 'key'
flag.k = 'text'
t = '01'
flag.t = 'zero one'
say flag.k flag.t flag.1 flag.3 flag.01 flag.12 flag.13
flag. = 'again'
say flag.3 flag.k flag.t flag.100
flag.3 = 7
say flag.3 flag.4
n = 1000000000
flag.n = 'far'
m = 123456789
flag.m = 'near'
say flag.n flag.m flag.999999999
/* no default: an unset element is its own name, numbered or not */
do i = 1 to 5
  if i // 2 then a.i = i * i
end
line = ''
do i = 0 to 6
  line = line a.i
end
say 'squares' line
neg = -3
a.neg = 'minus'
say a.neg a.7 a.k
x = 2.0
a.x = 'two point oh'
say a.2 a.x
/* a numbered element read before and after the stem gets a value */
say b.5
b. = 'now'
say b.5 b.6
b.6 = 6
say b.5 b.6
/* the sieve's loop: stepped by a typed variable */
s. = 1
do i = 2 while i * i <= 60
  if s.i then do j = i * i to 60 by i
    s.j = 0
  end
end
line = ''
do i = 2 to 60
  if s.i then line = line i
end
say 'primes' line
