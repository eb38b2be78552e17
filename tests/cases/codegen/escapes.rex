/* string texts are escaped for C; names with ? are mapped */
say 'a "quoted" \ text'
say 'two
lines'
'echo "x\y"'
what? = 'what??!'
s.? = 'q'
call ask?
exit
ask?: say what? s.?
  return
