/* bubblesort.rex: a stem as an array, sorted in place */
data = '31 4 15 9 26 5 35 8 97 93 23 84 62 64 33'
n = 0
do while data \= ''
  parse var data item data
  n = n + 1
  a.n = item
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
line = ''
do i = 1 to n
  line = line a.i
end
say 'sorted:' line
