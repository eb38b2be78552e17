/* Five thousand levels of a one-argument function, a depth that regina reaches too: every level
   keeps its own argument (the alternating sum needs each N back after the call below it). */
say depth(5000)
say alternating(5000)
exit

depth: procedure
  arg n
  if n = 0 then return 0
  return depth(n - 1) + 1

alternating: procedure
  arg n
  if n = 0 then return 0
  return n - alternating(n - 1)
