/* every DO form */
do i = 1 to 10
  say i
end
do i = 1 to n by s
  n = n - 1
end
do i = 1 to 3 for 5
  nop
end
do j = 2 by 'x'
  exit
end
do 3
  do 2
    do n
      say 'deep'
    end
  end
end
do while x < 5
  x = x + 1
end
do until x > 9
  x = x + 1
end
do forever
  x = x + 1
end
do while 1
  nop
end
do until 0
  nop
end
do while 0
  say 'never'
end
do until 1
  say 'once'
end
do i = 1 to 2 while 0
  nop
end
do i = 1 to 2 until 1
  nop
end
do forever while x
  say x
end
do 2 until f(x)
  nop
end
do
  say 'group'
end
