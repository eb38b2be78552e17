/* a negative step counts down to the limit; the direction is fixed when the loop begins */
do i = 10 to 1 by 0 - 3
  say 'i' i
end
say 'after' i
s = 0 - 2
do i = 5 to 0 by s
  say 'j' i
  s = 5
end
say 'after' i
s = 2
do i = 1 to 5 by s
  say 'k' i
end
do i = 1 to 3 by 0 - 1
  say 'never' i
end
say 'after never' i
do i = 3 to 1 by 0 - 1 for 2
  say 'f' i
end
