/* Symbols that start with a digit or a period are constant symbols: numbers, or texts */
@. = .
say @.5 length(.)
x = .5 + 1
say x -.25
say 1e3 + 0 2.5E-1 * 4
ip = 127.0.0.1
say ip 1.2.3
say 1e3 .5 5. 2.5E-1 1E+6 -.25 1.10 007
say 43b0421 1.e3 1.5e 0x1f 1e3x 1E3.4 .abc .5e2
say 1e3+1 1e3 +1 12e-1-1 1E+6+1 1e-2*1 5.+1 1e3'x' 1E3''
say 1.5.5 (+.5) 1.10 +.5
parse value 'p q r' with s.1 s.2 .
say s.1 s.2
parse value 'a b c' with . mid . 1 first .
say mid first
@. = 'd'
say @..x @..
z..x = 'set'; x = 'x'
say z..x z.x z..X
a.1b = 5; say a.1B a.1b
!x = 1; ?y = 2; _z = 3; #w = 4; $v = 5
say !x ?y _z #w $v
say .sq(4)
exit
.sq: return arg(1) ** 2
