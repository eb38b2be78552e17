/* UPPER of variables; CALL with a parenthesis right after the name; END and THEN in any case. */
s = 'abc'
upper s
say s
a = 'mixed Case'; b.c = 'tail x'; b.1 = 'one'; d = 'not me'
Upper a b.c b.1
say a '|' b.c '|' b.1 '|' d
UPPER never.set
say never.set
call show(1 + 2)
Call show (3), 4
if s = 'ABC' THEN do
  say 'then in upper case'
END
if s = 'abc'
Then nop
Else Do; say 'else'; End
exit
show: say 'got' arg() arg(1) arg(2); return
