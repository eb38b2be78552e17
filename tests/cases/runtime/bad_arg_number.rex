call f 1, 2
exit
f: say arg(2) arg()
say arg(0)
