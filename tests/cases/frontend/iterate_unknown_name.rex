do i = 1 to 3
  do j = 1 to 3
    iterate k
  end
end
