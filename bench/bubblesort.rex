/* bubblesort.rex: bubble sort of a stem of 2000 pseudo-random numbers */
n = 2000
x = 1
do i = 1 to n
  x = x * 17 + 3
  do while x > 9999
    x = x - 9999
  end
  a.i = x
end
do i = 1 to n - 1
  do j = 1 to n - i
    k = j + 1
    if a.j > a.k then do
      t = a.j
      a.j = a.k
      a.k = t
    end
  end
end
say 'first' a.1 'middle' a.1000 'last' a.2000
