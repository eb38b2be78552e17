/* a variable set on one branch of each of seventy IFs: the definitions that reach its use are
   too many to follow one by one, as are those of a variable set in seventy loops and in a routine
   called from seventy places: every one of them still holds where it is taken */
parse value 40 61 with c d
x = 0
if c = 1 then x = 1
if c = 2 then x = 2
if c = 3 then x = 3
if c = 4 then x = 4
if c = 5 then x = 5
if c = 6 then x = 6
if c = 7 then x = 7
if c = 8 then x = 8
if c = 9 then x = 9
if c = 10 then x = 10
if c = 11 then x = 11
if c = 12 then x = 12
if c = 13 then x = 13
if c = 14 then x = 14
if c = 15 then x = 15
if c = 16 then x = 16
if c = 17 then x = 17
if c = 18 then x = 18
if c = 19 then x = 19
if c = 20 then x = 20
if c = 21 then x = 21
if c = 22 then x = 22
if c = 23 then x = 23
if c = 24 then x = 24
if c = 25 then x = 25
if c = 26 then x = 26
if c = 27 then x = 27
if c = 28 then x = 28
if c = 29 then x = 29
if c = 30 then x = 30
if c = 31 then x = 31
if c = 32 then x = 32
if c = 33 then x = 33
if c = 34 then x = 34
if c = 35 then x = 35
if c = 36 then x = 36
if c = 37 then x = 37
if c = 38 then x = 38
if c = 39 then x = 39
if c = 40 then x = 40
if c = 41 then x = 41
if c = 42 then x = 42
if c = 43 then x = 43
if c = 44 then x = 44
if c = 45 then x = 45
if c = 46 then x = 46
if c = 47 then x = 47
if c = 48 then x = 48
if c = 49 then x = 49
if c = 50 then x = 50
if c = 51 then x = 51
if c = 52 then x = 52
if c = 53 then x = 53
if c = 54 then x = 54
if c = 55 then x = 55
if c = 56 then x = 56
if c = 57 then x = 57
if c = 58 then x = 58
if c = 59 then x = 59
if c = 60 then x = 60
if c = 61 then x = 61
if c = 62 then x = 62
if c = 63 then x = 63
if c = 64 then x = 64
if c = 65 then x = 65
if c = 66 then x = 66
if c = 67 then x = 67
if c = 68 then x = 68
if c = 69 then x = 69
if c = 70 then x = 70
say 'x' x
y = 'none'
do d // 7
  if d = 1 then y = 1
end
do d // 7
  if d = 2 then y = 2
end
do d // 7
  if d = 3 then y = 3
end
do d // 7
  if d = 4 then y = 4
end
do d // 7
  if d = 5 then y = 5
end
do d // 7
  if d = 6 then y = 6
end
do d // 7
  if d = 7 then y = 7
end
do d // 7
  if d = 8 then y = 8
end
do d // 7
  if d = 9 then y = 9
end
do d // 7
  if d = 10 then y = 10
end
do d // 7
  if d = 11 then y = 11
end
do d // 7
  if d = 12 then y = 12
end
do d // 7
  if d = 13 then y = 13
end
do d // 7
  if d = 14 then y = 14
end
do d // 7
  if d = 15 then y = 15
end
do d // 7
  if d = 16 then y = 16
end
do d // 7
  if d = 17 then y = 17
end
do d // 7
  if d = 18 then y = 18
end
do d // 7
  if d = 19 then y = 19
end
do d // 7
  if d = 20 then y = 20
end
do d // 7
  if d = 21 then y = 21
end
do d // 7
  if d = 22 then y = 22
end
do d // 7
  if d = 23 then y = 23
end
do d // 7
  if d = 24 then y = 24
end
do d // 7
  if d = 25 then y = 25
end
do d // 7
  if d = 26 then y = 26
end
do d // 7
  if d = 27 then y = 27
end
do d // 7
  if d = 28 then y = 28
end
do d // 7
  if d = 29 then y = 29
end
do d // 7
  if d = 30 then y = 30
end
do d // 7
  if d = 31 then y = 31
end
do d // 7
  if d = 32 then y = 32
end
do d // 7
  if d = 33 then y = 33
end
do d // 7
  if d = 34 then y = 34
end
do d // 7
  if d = 35 then y = 35
end
do d // 7
  if d = 36 then y = 36
end
do d // 7
  if d = 37 then y = 37
end
do d // 7
  if d = 38 then y = 38
end
do d // 7
  if d = 39 then y = 39
end
do d // 7
  if d = 40 then y = 40
end
do d // 7
  if d = 41 then y = 41
end
do d // 7
  if d = 42 then y = 42
end
do d // 7
  if d = 43 then y = 43
end
do d // 7
  if d = 44 then y = 44
end
do d // 7
  if d = 45 then y = 45
end
do d // 7
  if d = 46 then y = 46
end
do d // 7
  if d = 47 then y = 47
end
do d // 7
  if d = 48 then y = 48
end
do d // 7
  if d = 49 then y = 49
end
do d // 7
  if d = 50 then y = 50
end
do d // 7
  if d = 51 then y = 51
end
do d // 7
  if d = 52 then y = 52
end
do d // 7
  if d = 53 then y = 53
end
do d // 7
  if d = 54 then y = 54
end
do d // 7
  if d = 55 then y = 55
end
do d // 7
  if d = 56 then y = 56
end
do d // 7
  if d = 57 then y = 57
end
do d // 7
  if d = 58 then y = 58
end
do d // 7
  if d = 59 then y = 59
end
do d // 7
  if d = 60 then y = 60
end
do d // 7
  if d = 61 then y = 61
end
do d // 7
  if d = 62 then y = 62
end
do d // 7
  if d = 63 then y = 63
end
do d // 7
  if d = 64 then y = 64
end
do d // 7
  if d = 65 then y = 65
end
do d // 7
  if d = 66 then y = 66
end
do d // 7
  if d = 67 then y = 67
end
do d // 7
  if d = 68 then y = 68
end
do d // 7
  if d = 69 then y = 69
end
do d // 7
  if d = 70 then y = 70
end
say 'y' y
z = 'unset'
call pick 1
call pick 2
call pick 3
call pick 4
call pick 5
call pick 6
call pick 7
call pick 8
call pick 9
call pick 10
call pick 11
call pick 12
call pick 13
call pick 14
call pick 15
call pick 16
call pick 17
call pick 18
call pick 19
call pick 20
call pick 21
call pick 22
call pick 23
call pick 24
call pick 25
call pick 26
call pick 27
call pick 28
call pick 29
call pick 30
call pick 31
call pick 32
call pick 33
call pick 34
call pick 35
call pick 36
call pick 37
call pick 38
call pick 39
call pick 40
call pick 41
call pick 42
call pick 43
call pick 44
call pick 45
call pick 46
call pick 47
call pick 48
call pick 49
call pick 50
call pick 51
call pick 52
call pick 53
call pick 54
call pick 55
call pick 56
call pick 57
call pick 58
call pick 59
call pick 60
call pick 61
call pick 62
call pick 63
call pick 64
call pick 65
call pick 66
call pick 67
call pick 68
call pick 69
call pick 70
say 'z' z
exit
pick: if arg(1) = 33 then z = arg(1) * 10
  return
