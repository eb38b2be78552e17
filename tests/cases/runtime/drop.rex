/* DROP: a dropped variable, stem or compound reads as its own name again */
x = 5
drop x
say x
a. = 0; a.1 = 5; a.2 = 6
drop a.1
say a.1 a.2 a.3
drop a.
say a.1 a.2 a. a.3
a.3 = 'three'
say a.3 a.4
k = 'K'; b.1 = 1; b.k = 2
drop b.k
say b.k b.1
drop q r q
say q r
x = 'again'; y = 'why'
drop x y
say x y
y = 1
say y
total = 10
call clear
say 'after clear' total
call keep
say 'after keep' total
exit
clear: procedure expose total
  drop total
  return
keep: procedure
  total = 3
  drop total
  say 'inside' total
  return
