do while 1
  say 'again'
end
do until 0
  say 'once more'
end
