/* every kind of statement */
x = 1 2
s.i.2 = 'v'
nop
say x + 1.5 -y
call sub (x), 'a' b
if x > 1 then say 'big'
else say 'small'
do i = 1 to 3 by 1 for 2 while i < 9
  say i
end
do forever until x
  x = x - 1
end
do 2; nop; end
select
  when x = 0 then nop;
  otherwise say 'other'
end
parse upper var x a b . 3 'z' +(n) -2 =1
parse value linein(f) lines() length(x) with c
parse version v
parse pull p
parse linein q
parse arg r
arg t
'echo' x
exit
sub: procedure expose x s.
return x
