/* sieve.rex: the sieve of Eratosthenes up to N (2000000 to the benchmark, 10000 in the suite)
   in a stem of flags: every element starts at 1 through the stem's default, and the multiples of
   each prime are struck out by a loop stepped by the prime */
parse arg n
if n = '' then n = 10000
flag. = 1
do i = 2 while i * i <= n
  if flag.i then do j = i * i to n by i
    flag.j = 0
  end
end
count = 0
last = 0
sum = 0
do i = 2 to n
  if flag.i then do
    count = count + 1
    last = i
    sum = (sum + i) // 1000000
  end
end
say 'primes' count 'last' last 'sum' sum
