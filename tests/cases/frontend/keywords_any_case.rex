/* Keywords in any case, and keywords used as names */
Say 'hi'
say"abutting"
SAY'a string'
Do i = 1 To 2
  Say i
End
Call f 1, 2
value = 5
end = value + 1
say end
digits = ''; say = 1; then = 2; to = 3
say '['digits']' say then to
say value to
x = 4; by = 1; for = 2
say x + by + for
DO FOREVER; LEAVE; END
do i = 1 to 3 BY 2 while i < 9; say 'i' i; END I
if 1 THEN say 'then'; ELSE say 'else'
if 0
Then say 'no'
Else say 'yes'
SELECT
  WHEN 0 Then say 'a'
  Otherwise say 'b'
END
PARSE VALUE 'p q' WITH with value
say with value
parse upper var with upper
say upper
call linein 'no such file', 1, 0
say '['result']'
dot.: say 'dot'
2circ: say 'circ'
.sq: say 'sq'
NOP
Exit
f: Parse Arg a, b
If a < b Then Say 'lt'
Return
