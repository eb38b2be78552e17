/* IF with and without ELSE, nested */
if a > 1 then say a
if c1 then if c2 then say 1; else say 2
if a = b then
  say 'same'
else
  do
    say 'differ'
    if b < a then say 'less'
  end
