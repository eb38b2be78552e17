/* a control variable without TO, BY or FOR steps by 1 */
do k = 1 while k < 4
  say 'k' k
end
say 'after while' k
do k = 1 until k > 2
  say 'k' k
end
say 'after until' k
do k = 5 while k < 5
  say 'never'
end
say 'after none' k
