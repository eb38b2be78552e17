/* an expression list where one value is needed is joined into one blank-separated value */
x = a b
'echo' a b
parse value a b with c
say length(a b) lines(a b) linein(a b)
call r
exit
r: return a b
