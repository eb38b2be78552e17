/* Terms without a blank between them are joined without one; with blanks, by one blank */
y = 5; say right(y,3)","  (y)"!"  left(y,2)y
say length('ab')'%'
st.2 = 'two'
say '['st.2']'   '['st.3']'
say f(1)'!' (y)(y) y'|'y   y   y
say 'a'/* a comment is no blank */'b' 'c' /* x */ 'd'
z = 'p',
  'q'
say z
say 'x'y"z" y'x'
w = y'.'y
say w
a.x = 'ax'; x = 'x'
say a.x'?' a. x a.'x'
exit
f: return arg(1) * 2
