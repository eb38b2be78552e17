/* SIGNAL VALUE to a name that is no label: error 16 with the name as the value gives it */
say 'before'
target = 'nowhere'
signal value target
say 'not reached'
nowhere_else: say 'no'
