sub = 5
call sub
say sub
exit
sub: say "in"
return
