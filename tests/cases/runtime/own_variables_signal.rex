/* A program with SIGNAL gives no routine records of its own: the code a SIGNAL reaches from
   inside a routine runs at the routine's depth and sees the routine's variables */
signal on syntax
x = 'main x'
say 'half' half(10) x
say 'half' half('ten') x
exit

half: procedure
  x = 'half of' arg(1)
  return arg(1) / 2

syntax:
  say 'trapped at depth of' x
  exit 0
