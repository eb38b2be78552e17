say f(1)
exit
f: x = 5
return x
