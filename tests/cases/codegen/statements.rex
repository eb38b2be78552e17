/* SAY, commands and assignments */
say 'at 100% "quoted"'
say a
say a b
say a + 1
'ls -l'
'echo' a
x = y || z
x = a b
s. = 0
s.a = 1 2
nop
exit
