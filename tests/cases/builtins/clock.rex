/* DATE, TIME and RANDOM: the shapes of their results, and seeded random numbers */
say length(date('S')) datatype(date('S'), 'W') words(date()) length(date('E')) length(date('U')) length(date('O'))
say datatype(date('B'), 'W') datatype(date('D'), 'W') length(date('I')) datatype(date('T'), 'N') datatype(date('C'), 'W')
say wordpos(date('W'), 'Monday Tuesday Wednesday Thursday Friday Saturday Sunday') > 0
say wordpos(date('M'), 'January February March April May June July August September October November December') > 0
say (substr(date('S'), 1, 4) = word(date(), 3)) (substr(date('S'), 7, 2) + 0 = word(date(), 1))
say length(time()) length(time('N')) length(time('L')) pos(':', time()) datatype(time('H'), 'W')
say datatype(time('M'), 'W') datatype(time('S'), 'W') datatype(time('E'), 'N') datatype(time('R'), 'N')
say (time('H') < 24) (time('M') < 1440) (time('S') < 86400) (verify(right(time('C'), 2), 'apm') = 0)
first = random(1, 100, 7)
again = random(1, 100, 7)
say (first = again) random(5, 5) random(0, 0, 3) datatype(random(), 'W') datatype(random(10), 'W')
bad = 0
do 200
  n = random(1, 6)
  if n < 1 then bad = bad + 1
  if n > 6 then bad = bad + 1
end
say 'out of range:' bad
