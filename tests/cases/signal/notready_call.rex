/* CALL ON NOTREADY: the routine runs for each failure and the program goes on */
call on notready
dir = 'notready_call.d'
'rm -rf' dir
'mkdir' dir
file = dir'/lines.txt'
call lineout file, 'first'
call lineout file, 'second'
call lineout file
do i = 1 to 3
  line = linein(file)
  say i '[' || line || ']'
end
text = charin(file, 1, 100)
say length(text)
call lineout dir'/none/x.txt', 'lost'
say 'result' result
count = lines(dir'/missing.txt')
say 'lines' count
call on notready name other
left = chars(dir'/missing.txt')
say 'chars' left
call off notready
line = linein(dir'/missing.txt')
say 'off' stream(dir'/missing.txt')
'rm -r' dir
exit
notready:
say 'notready' condition('C') condition('D') condition('I') condition('S') sigl
return
other:
say 'other' condition('D') sigl
call lineout dir'/none/y.txt', 'x'
return
