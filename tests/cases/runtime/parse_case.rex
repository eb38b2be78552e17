/* PARSE SOURCE, PARSE LOWER and PARSE CASELESS */
parse source system how name
say system how
say substr(name, lastpos('/', '/'name) )
parse upper source s
say word(s, 1) word(s, 2)
parse lower value 'ABC Def' with l1 l2
say l1 l2
parse caseless value 'xAbCy' with 'abc' rest
say rest
parse upper caseless value 'xAbCy' with 'abc' rest
say rest
parse caseless upper value 'xAbCy' with 'ABC' rest
say rest
parse lower caseless var l1 'B' r2
say r2
parse caseless lower value 'xAbC' with 'B' x
say x
parse caseless value 'aXbxc' with x 'x' y
say x y
parse caseless value 'aXb' with x +1 y
say x y
p = 'x'
parse caseless value 'aXbxc' with x (p) y
say x y
parse value 'aXbxc' with x (p) y
say x y
parse lower arg a1
say '['a1']'
parse caseless pull x 'A' y
say x '|' y
parse lower pull line
say line
parse lower version v
say words(v) > 0
call sub 'MiXed', 'Two'
exit
sub:
  parse lower arg one, two
  say one two
  parse caseless arg 'x' one, two
  say one two
  return
