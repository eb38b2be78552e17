x = "abc"
n = 7
if c then do
if x then say 1
if n then say 2
say x + 1
say x n
end
