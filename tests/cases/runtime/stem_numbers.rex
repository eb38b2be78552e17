/* stems indexed by whole numbers, and the tails that only look like them */
do i = 1 to 300
  a.i = i * i
end
say a.1 a.17 a.300 a.301 a.0
/* texts that are not the decimal form of their number name other elements */
z = '01'
a.z = 'zero-one'
say a.1 a.z
b = ' 1'
a.b = 'blank-one'
say a.1 a.b
p = '+1'
a.p = 'plus-one'
say a.1 a.p
/* a text that is the decimal form finds the numbered element */
t = '17'
say a.t
t = t + 0
say a.t
/* negative, huge and non-integer tails live beside the numbered ones */
m = 0 - 5
a.m = 'minus-five'
h = 123456789012
a.h = 'huge'
f = 2.5
a.f = 'two-and-a-half'
w = 1.0
a.w = 'one-point-zero'
say a.m a.h a.123456789012 a.f a.2.5 a.w a.1.0 a.1
/* an element far beyond the others, then the range filled up to it */
c.5000 = 'far'
do i = 1 to 4999
  c.i = i
end
k = 5000
say c.4999 c.k c.5000
c.k = 'changed'
say c.5000
/* setting the stem unsets every element, numbered or not */
a. = 'default'
say a.1 a.17 a.z a.m a.999
a.17 = 'again'
i = 17
say a.i a.18
/* a numbered element of the caller is not the routine's */
d.1 = 'outer'
call inner
say d.1 d.2
exit
inner: procedure
i = 1
say d.i
d.i = 'inner'
d.2 = 'two'
say d.i d.2
return
