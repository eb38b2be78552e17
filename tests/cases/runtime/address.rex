/* ADDRESS: the environment commands go to, one command sent to an environment, and address() */
say address()
address system 'echo hi'
say rc address()
address command
say address()
'echo via command'
address
say address()
address
say address()
address path 'echo path'
say rc address()
address system 'exit 3'
say rc
env = 'system'
address value env
say address()
address value 'COM' || 'MAND'
say address()
address value env
say address()
address
say address()
/* an environment that runs no command: nothing runs, and RC is 0 */
address bogus 'echo nope'
say 'rc after bogus' rc address()
address bogus
say address()
'echo in bogus'
say 'rc' rc
address system
'echo back in' address()
