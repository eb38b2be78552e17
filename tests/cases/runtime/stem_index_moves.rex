/* elements named by numbers beyond the index, set before the index reaches them, keep their
   values when it does; setting the stem and a routine that exposes it see them too */
do i = 1 to 5
  t = 1000 + i
  s = t || ''
  a.s = 'text' i
end
do i = 1 to 1100
  if (i > 1000) & (i <= 1005) then iterate
  a.i = i
end
say a.1001 a.1003 a.1005 a.1006 a.1000
n = 1003
say a.n
a.n = 'changed'
say a.1003
a. = 'reset'
say a.1001 a.5 a.1200
a.1001 = 'set again'
call fill
say a.1001 a.1500 a.2000 a.2001 b.1
exit
fill: procedure expose a. b.
do j = 1201 to 2000
  a.j = 'filled' j
end
b.1 = 'bee'
return
