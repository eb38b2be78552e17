/* numeric.rex: sums and products in a tight loop */
sum = 0
product = 1
do i = 1 to 3000000
  sum = sum + 7
  if sum > 30000 then sum = sum - 30000
  product = product * 3
  do while product > 10000
    product = product - 10000
  end
end
say 'sum' sum 'product' product
