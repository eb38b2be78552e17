/* TIME('E') and TIME('R'): the elapsed-time clock, which the first of them starts and TIME('R')
   restarts; below a second its reading has no zero before the point */
say time('E')
e = time('E'); say datatype(e, 'N') left(e, 1) length(e) (e >= 0) (e < 1)
r = time('R'); say datatype(r, 'N') left(r, 1) length(r) (r >= e)
e = time('e'); say left(e, 1) length(e) (e < 1)
n = 0
do until time('E') > 1.2
  do 100000; n = n + 1; end
end
e = time('E'); say length(e) pos('.', e) left(e, 2)
say left(time('R'), 2) (time('E') < 1) left(time('E'), 1) (time('Elapsed') < 1) (time('Reset') < 1)
