y = f(1)
z = lines("data")
w = 1 + 2 + a
parse arg a b c
say c
exit
f: say "called"
return 1
