call sub
say 1
exit
first: say 2
return
sub: say 3
return
