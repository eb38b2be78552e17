/* calls.rex: N calls (100000 to the benchmark, 1000 in the suite) of small PROCEDURE routines
   that take several arguments and return texts: an item's line and its code */
parse arg n
if n = '' then n = 1000
total = 0
width = 0
do i = 1 to n
  name = item(i)
  line = describe(name, i // 7 + 1, i // 100, 'each')
  width = width + length(line)
  total = (total + pad(i // 13, 3) + check(name, i)) // 1000000
end
say 'calls' n * 4 'width' width 'total' total
say 'last' line
exit

item: procedure
  parse arg number
  return 'item' || number

describe: procedure
  parse arg name, quantity, price, unit
  return name':' quantity 'at' price unit

pad: procedure
  return right(arg(1), arg(2), '0')

check: procedure
  parse arg text, seed
  return (length(text) * 31 + seed) // 997
