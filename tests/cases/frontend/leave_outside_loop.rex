do
  say 'a group is no loop'
  leave
end
