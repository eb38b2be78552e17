/* ADDRESS ... WITH: a command's input from a stem, its output and error lines into stems */
address system 'echo x' with output stem s.
say s.0 s.1
address system 'printf "a\nb\nc\n"' With Output Stem out.
say out.0 out.1 out.2 out.3
in.0 = 2; in.1 = 'hello'; in.2 = 'world'
address system 'cat' with input stem in. output stem o.
say o.0 o.1 o.2
address system 'echo one; echo two' with output append stem o.
say o.0 o.1 o.2 o.3 o.4
address system 'echo new' with output replace stem o.
say o.0 o.1 o.2
address system 'ls /nonexistent_dir_q' with output stem o2. error stem e.
say o2.0 e.0 rc
address system 'echo err 1>&2; echo more 1>&2' with error stem er.
say er.0 er.1 er.2
address system 'echo again 1>&2' with error append stem er.
say er.0 er.3
q.0 = 0
address system 'cat' with input stem q. output stem qo.
say qo.0
address system 'printf "no newline"' with output stem nn.
say nn.0 nn.1
address system 'printf "a\n\nb\n"' with output stem bl.
say bl.0 '['bl.2']' bl.3
cmd = 'echo from a variable'
address system cmd with output stem v.
say v.0 v.1
address system 'exit 4' with output stem x.
say rc x.0
'echo' 'still to the screen'
