/* The element store: whole numbers kept in the element, other values in records of their own,
   text tails in the hash table beside numbered ones, reads on lines that call a routine */
a.1 = 10; a.01 = 'zero one'; a.k1 = 'text'; a.2 = -7; a.3 = 1.50; a.4 = '007'; a.5 = ' 12'
say a.1 a.01 a.k1 a.2 a.3 a.4 length(a.5) a.6
i = '01'; say a.i; i = 1; say a.i a.i + 1
a.4 = a.4 + 1; a.3 = 8; say a.3 a.4 (a.2 * 2)
/* huge sparse numbers stay in the hash table until the index reaches them */
s.1000000000 = 'far'; s.999999999999999999999 = 'farther'; say s.1000000000 s.999999999999999999999 s.1
do n = 1 to 300; s.n = n * n; end
say s.1 s.17 s.300 s.1000000000 s.301
/* many text tails: the table grows, short and long tails alike */
do n = 1 to 2000
  t = 'k'n; u = 'a_rather_long_tail_'n
  h.t = n; h.u = 'long' n
end
total = 0
do n = 1 to 2000
  t = 'k'n; u = 'a_rather_long_tail_'n
  total = total + h.t + word(h.u, 2)
end
say total h.k1 h.k2000 h.a_rather_long_tail_77 h.k2001
/* K47199 and K1168204 have the same hash: both elements are kept apart */
x.K47199 = 'first'; say x.K1168204; x.K1168204 = 'second'; t = 'K'47199
say x.K47199 x.K1168204 x.t
/* a stem default, then elements set and read, and the stem set again */
d. = 'dflt'; d.1 = 5; d.x = 'y'; say d.1 d.2 d.x d.z
d. = 0; say d.1 d.x d.99; d.1 = d.1 + 1; say d.1 d.2
/* a routine that changes the element it is given, on the same line as a read of it */
c.1 = 1
say bump() c.1
x = c.1 + 0; say x
c.q = 'q'; say tell(c.q) c.q
/* elements in a procedure: its own stem, and an exposed one */
call own; say o.1 o.k
call shared; say e.1 e.k e.2
parse value '1 2 3' with p.1 p.k p.3; say p.1 p.k p.3
parse var p.k p.k rest; say p.k '['rest']'
exit
bump: procedure expose c.
c.1 = c.1 + 1
return c.1
tell: procedure expose c.
c.q = 'changed'
return arg(1)
own: procedure
o.1 = 'inner'; o.k = 'inner k'; say o.1 o.k o.2
return
shared: procedure expose e.
e.1 = 1; e.k = 'shared k'; say e.1 e.k e.2
return
