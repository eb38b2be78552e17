select
  when a then say 1
  when b then say 2
end
