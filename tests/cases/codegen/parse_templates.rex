/* every template item and every PARSE source */
parse arg a b
arg a b
parse var s a ',' b
parse var s 1 5 x
parse arg . x
parse pull x
parse linein x
parse upper value a b with x =(n) +(m) -(n) =3 +4 -5 (p) a.1 a. .
parse version v
parse var s x 'lit'
parse value 'literal text' with x
