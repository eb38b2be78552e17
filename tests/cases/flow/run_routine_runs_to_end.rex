/* a routine that runs on to the end of the program returns from there to its caller */
x = 1
call bump
say 'back' x
call bump; say 'back again' x
do i = 1 to 2
  call twice
  say 'loop' i x
end
say 'last' x
exit
twice:
  call bump
  call bump
  return
bump:
  x = x + 1
