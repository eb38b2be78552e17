/* PARSE from every source */
s = 'alpha,beta gamma'
parse var s a ',' b c
say a '|' b '|' c
parse var s 1 x 6 y
say x '|' y
parse value 'one two three' with p . q
say p q
parse upper var s u ','
say u
parse pull line
say 'pulled' line
parse linein next
say 'read' next
say 'more' lines()
parse linein last
say last
