/* SIGNAL ON NOTREADY: reads and writes that fail or meet the end of a file */
signal on notready
dir = 'notready_signal.d'
'rm -rf' dir
'mkdir' dir
file = dir'/lines.txt'
call lineout file, 'only line'
call lineout file
say linein(file)
say 'not shown' linein(file)
say 'not reached'
notready:
say condition('C') condition('D') condition('I') sigl condition('S')
signal on notready name missing
say linein(dir'/missing.txt')
missing:
say condition('D') sigl stream(dir'/missing.txt')
signal on notready name unwritable
call lineout dir'/no/such/folder.txt', 'text'
unwritable:
say condition('D') sigl
signal on notready name short
say charin(file, 1, 4)
say charin(file, 1, 40)
short:
say condition('D') sigl
call inner file
say 'back' condition('D') condition('S')
signal on notready name counted
say lines(dir'/missing.txt')
counted:
say condition('D') sigl
/* The trap is off after it is taken: the failures that follow go on as without it. */
say '[' || linein(file) || ']' lineout(dir'/no/such/folder.txt', 'text') chars(dir'/missing.txt')
'rm -r' dir
exit
inner: procedure
signal on notready name innerEnd
parse arg name
say 'inner' charin(name, 20, 1)
innerEnd:
say 'inner trapped' condition('D') sigl
return
