do
  nop
end i
