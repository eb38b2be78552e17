do i = 1 to 2
  do j = 1 to 2
    say i j
  end j
end i
do k = 1 to 2; say k; end k
