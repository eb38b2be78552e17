/* jobs.rex: runs a queue of shell commands as work items, reads the output of each into a
   stem, and reports what every job printed and which ones failed.
   With condition traps, the line below would catch a command that fails:
     signal on error name failed
   until then each job's RC is checked where it runs. */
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
  drop out. err.
  address system command with output stem out. error stem err.
  if rc \= 0 then do
    failures = failures + 1
    call failed job, command, rc, err.0
    iterate
  end
  line = ''
  do i = 1 to out.0
    line = line out.i
  end
  say right(job, 2)':' out.0 'line(s):' strip(line)
end
say jobs 'jobs,' failures 'failed; commands went to' address()
exit

/* What a trap handler would say; with traps, condition('D') gives the command and
   sourceline(sigl) the clause that ran it. */
failed:
  parse arg number, what, code, lines
  say right(number, 2)': failed with RC' code '('lines 'line(s) on the error stream)'
  say '    the command:' what
  say '    the clause: ' strip(sourceline(23))
  return
