x = 1
do 3
say x
x = x + 1
end
