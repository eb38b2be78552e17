/*
 * count.rex: the sum of the numbers from 1 to 10
 */
total = 0                  /* the sum so far */
do i = 1 to 10
  total = total + i
end i
say 'The sum is' total
