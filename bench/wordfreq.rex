/* wordfreq.rex: the frequency of each word in a text of N words (200000 without an argument
   to the benchmark, 2000 in the suite): lines of ten words are made from syllables by a small
   random-number generator, split with PARSE, counted in a stem keyed by the word, and the words
   sorted by count (most first) and then by name with a Shell sort */
parse arg n
if n = '' then n = 2000
syl = 'ka lo mi ne su ta ri po de an el is or um va ze'
do i = 0 to 15
  s.i = word(syl, i + 1)
end
seed = 7
count. = 0
distinct = 0
total = 0
do l = 1 to n % 10
  line = ''
  do w = 1 to 10
    seed = (seed * 1105 + 12345) // 65536
    r = seed % 16
    a = r // 16
    b = r % 16 // 16
    c = r % 256 // 16
    line = line s.a || s.b || s.c
  end
  do while line \= ''
    parse var line word line
    if count.word = 0 then do
      distinct = distinct + 1
      list.distinct = word
    end
    count.word = count.word + 1
    total = total + 1
  end
end
/* Shell sort of list.1 .. list.distinct */
gap = distinct % 2
do while gap > 0
  do i = gap + 1 to distinct
    item = list.i
    c = count.item
    j = i
    do forever
      k = j - gap
      if k < 1 then leave
      prev = list.k
      if count.prev > c then leave
      if count.prev = c then if prev << item then leave
      list.j = prev
      j = k
    end
    list.j = item
  end
  gap = gap % 2
end
say 'words' total 'distinct' distinct
do i = 1 to min(10, distinct)
  w = list.i
  say right(i, 3) left(w, 8) count.w
end
sum = 0
do i = 1 to distinct
  w = list.i
  sum = (sum + i * count.w + length(w)) // 1000000
end
say 'last' list.distinct 'check' sum
