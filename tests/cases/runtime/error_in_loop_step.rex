/* the step of a loop fails after its body has run */
do i = 1 to 3
  say 'body' i
  if i = 1 then i = 'x'
end
