/* commands through the shell, in order with SAY; unknown functions run as commands */
say 'before'
'echo from a literal command'
cmd = 'echo from a value'
cmd
'echo' 'joined' 1 + 1
say 'after'
say expr(2 '+' 3)
x = seq(3)
say x
say length(x)
