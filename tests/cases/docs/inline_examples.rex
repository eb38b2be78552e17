/* The examples written inside the text of docs/language.md, run together */
value = 5
end = value + 1
digits = ''
say = 1
say value end '['digits']' say
to = 't'
say value to
by = 2; for = 3
x = by + for
say x
# = 1; sum$ = 2; !x = 3; ?y = 4; @list. = 5
say # sum$ !x ?y @list.7
@.. = 'e'; z..x = 'f'
say @.. z..x z..
say .5 5. (-.25) 1e3 2.5E-1 1E+6 (1e3 + 0) 43b0421 127.0.0.1 1.2.3 .
@. = .
say @.1
say .sq(4)
call dot.
call 2circ
say 'a'/**/'b' 'ab'"cd" 'it''s' "say ""hi""" /* a /* b */ c */ '41 42'x '0100 0001'b c2x('1 42'x)
a. = 'A'; b = 'B'
say a. b a.'x' a.b
say '1e3' + 0
s = 'abcdef'
say strip('**ab*', , '*') '['f()']' '['f(,)']'
say 7 / 2 6 / 2 2 / 3 (-7 % 2) (-7 // 2) (5.5 // 2) (2 ** -2) (-'1.50') (+'1e3')
say ('1.0' = 1) ('10' > '9') ('1.0' == '1') (' a' == 'a')
say 1.5 * 2 (1.50 + 1) (4.00 / 2) (12345678 * 1000) (1 / 10000000000) (999999 + 2) (999999999 + 1)
say 1.10 007
v.01 = 'one'; v.1 = 'uno'
say v.01 v.1
say abs('-1.50') max(1, '1e10')
call substr 'abc', 2
say result
say 2 ** 3 ** 2 (-3 ** 2) (1 = 1 2) ('x' || 1 + 2)
a = 1; b = 2; c = 1
say (a = 1 & b = 2) (a < b = c)
call foo(1 + 2)
call foo(1), 2
say 'SUBSTR'(s, 2)
call 'SUBSTR' s, 2
say result
st.2 = 'two'; y = 5; n = 3
say f(x)'!' (y)"!" left(y,2)y '['st.2']' length('ab')'%' 'Total:' n
x = 1 +,
  2
say x
say c2x('00'x) length('a' || '00'x) c2x(d2c(0)) c2x('X2C'('4100')) c2x('41 00'x)
exit 0 - 1
f: return arg()
foo: say 'foo' arg() arg(1); return
.sq: return arg(1) ** 2
dot.: say 'dot'; return
2circ: say 'circ'; return
