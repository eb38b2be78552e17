/* a label written twice: calls reach its first place, and the second is an ordinary statement */
call twice
say 'back'
exit
twice: say 'first place'
  return
twice: say 'second place'
  return
