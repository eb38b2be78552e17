call foo(1)
