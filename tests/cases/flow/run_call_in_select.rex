/* Calls in a SELECT: what the routine changes reaches its next call */
c = 3
if c > 1 then do
  c = 9
  select
    when f(2) = 7 then c = f(1);
    otherwise nop
  end
end
exit
f: parse arg p
  say 'in f' c
  c = 4
  return 7
