/* a recursion without end stops at the limit of its levels with a message that names the
   line, and status 1, instead of a crash */
say 'start'
say f(1)
say 'never'
exit
f: return f(arg(1) + 1)
