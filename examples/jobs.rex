/* jobs.rex: runs a queue of shell commands as work items, reads the output of each into a
   stem, and reports what every job printed and which ones failed. A command that fails raises
   ERROR, whose trap reports it: condition('D') gives the command, sourceline(sigl) the clause
   that ran it. Each job runs in a routine of its own, so the trap's RETURN goes back to the
   loop, and the trap, which a SIGNAL takes down, is on again for the next job. */
signal on error name failed
signal on novalue name unset
trace off
options 'ETMODE'
parse source . . program
say 'jobs run by' substr(program, lastpos('/', '/'program))

/* the work items: QUEUE adds at the end, PUSH puts an urgent one first */
queue 'printf "alpha\nbeta\ngamma\n"'
queue 'echo one two three | tr " " "\n"'
queue 'ls /nonexistent-quillfen-directory'
queue 'printf "%s\n" 3 1 2 | sort'
push 'echo urgent job'

jobs = queued()
failures = 0
do job = 1 to jobs
  parse pull command
  call run job, command
end
say jobs 'jobs,' failures 'failed; commands went to' address()
exit

run:
  parse arg number, command
  drop out. err.
  address system command with output stem out. error stem err.
  line = ''
  do i = 1 to out.0
    line = line out.i
  end
  say right(number, 2)':' out.0 'line(s):' strip(line)
  return

failed:
  failures = failures + 1
  say right(number, 2)': failed with RC' rc '('err.0 'line(s) on the error stream)'
  say '    the command:' condition('D')
  say '    the clause: ' strip(sourceline(sigl))
  return

/* a variable read before it was set is a mistake in this program: say where */
unset:
  say 'no value for' condition('D') 'on line' sigl':' strip(sourceline(sigl))
  exit 1
