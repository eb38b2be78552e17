/* the arguments of an external function are its words, never shell syntax */
x = 'one;two $(echo three) |four'
say echo(x)
say echo('  spaced   out  ')
say printf('%s-' a b "it's")
