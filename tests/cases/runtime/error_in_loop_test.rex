x = 1
do while x
  say 'body' x
  x = 2
  say 'end of body'
end
