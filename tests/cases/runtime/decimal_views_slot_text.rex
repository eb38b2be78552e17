/* A value slot that held a decimal result and then takes a built-in's text holds that text's
   number, not the old decimal: each line prints the texts read as numbers. */
do i = 1 to 3
  a = left('abc', 2)
  b = 1.5 * i
  c = left('7.25', 4)
  say a b c c + 0 c * 2
end
