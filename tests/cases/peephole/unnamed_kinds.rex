select
  when n = 1 then say 'one';
  otherwise say n - 1
end
call sub n, 2 + 3
exit
sub: procedure
return 1 + 2
