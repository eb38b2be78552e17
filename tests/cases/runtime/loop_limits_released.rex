/* Loops whose limit, step and count are decimal texts, left by the end of the loop, by LEAVE of an
   outer loop, by RETURN and by SIGNAL: the leak checker of a sanitizer build sees every limit's
   text given back */
say r1(9 + 30E-1) r2(2.5) r3(1.5)
exit
r1: procedure
  parse arg p
  b = p + 2
  do r1_1 = 1 to 2
    do r1_2 = b to b + 2 by 0.5 for 3.0
      if r1_2 = b + 1 then signal out
    end
  end
out:
  return r1_2
r2: procedure
  parse arg p
  do i = p to p * 3
    do j = 1 to p
      if j > 1 then leave i
    end
  end
  return i j
r3: procedure
  parse arg p
  do k = 0.5 to p * 4 by p
    if k > 3 then return k
  end
  return 'none'
