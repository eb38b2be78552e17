/* a label named ARG wins over the built-in */
say ARG(5) 'and' arg()
exit
ARG: procedure
  parse arg n
  return 'label' n
