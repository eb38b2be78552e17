x = 0
do until x > 2
x = x + 1
end
say x
