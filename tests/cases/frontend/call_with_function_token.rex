/* A name directly before "(" after CALL: the parenthesis starts the first argument. */
call foo(1 + 2)
call foo(1), 2
call foo (4) + 1
Call Length('abc')
say result
exit
foo: say 'got' arg() arg(1) arg(2); return
