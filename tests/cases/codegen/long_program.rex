/* A longer program that uses every kind of statement the compiler translates */
say 'Report generator'
total = 0
count = 0
names. = ''
/* section 1 */
value1 = 1 * 3
names.1 = 'item' || value1
if value1 > 10 then say 'large' value1
else say 'small' value1
total = total + value1
do i = 1 to 1 by 1
  count = count + 1
  if count = 1 then nop
end
select
  when total > 20 then say 'over' total;
  when total = 5 then say 'exactly' total;
  otherwise
    say 'under' total
end
call describe value1, names.1
line1 = describe(value1) 'and' names.1
parse var line1 first1 rest1
say first1 '|' rest1
/* section 2 */
value2 = 2 * 3
names.2 = 'item' || value2
if value2 > 10 then say 'large' value2
else say 'small' value2
total = total + value2
do i = 1 to 2 by 1
  count = count + 1
  if count = 2 then nop
end
select
  when total > 40 then say 'over' total;
  when total = 10 then say 'exactly' total;
  otherwise
    say 'under' total
end
call describe value2, names.2
line2 = describe(value2) 'and' names.2
parse var line2 first2 rest2
say first2 '|' rest2
/* section 3 */
value3 = 3 * 3
names.3 = 'item' || value3
if value3 > 10 then say 'large' value3
else say 'small' value3
total = total + value3
do i = 1 to 3 by 1
  count = count + 1
  if count = 3 then nop
end
select
  when total > 60 then say 'over' total;
  when total = 15 then say 'exactly' total;
  otherwise
    say 'under' total
end
call describe value3, names.3
line3 = describe(value3) 'and' names.3
parse var line3 first3 rest3
say first3 '|' rest3
/* section 4 */
value4 = 4 * 3
names.4 = 'item' || value4
if value4 > 10 then say 'large' value4
else say 'small' value4
total = total + value4
do i = 1 to 4 by 1
  count = count + 1
  if count = 4 then nop
end
select
  when total > 80 then say 'over' total;
  when total = 20 then say 'exactly' total;
  otherwise
    say 'under' total
end
call describe value4, names.4
line4 = describe(value4) 'and' names.4
parse var line4 first4 rest4
say first4 '|' rest4
/* section 5 */
value5 = 5 * 3
names.5 = 'item' || value5
if value5 > 10 then say 'large' value5
else say 'small' value5
total = total + value5
do i = 1 to 5 by 1
  count = count + 1
  if count = 5 then nop
end
select
  when total > 100 then say 'over' total;
  when total = 25 then say 'exactly' total;
  otherwise
    say 'under' total
end
call describe value5, names.5
line5 = describe(value5) 'and' names.5
parse var line5 first5 rest5
say first5 '|' rest5
/* section 6 */
value6 = 6 * 3
names.6 = 'item' || value6
if value6 > 10 then say 'large' value6
else say 'small' value6
total = total + value6
do i = 1 to 6 by 1
  count = count + 1
  if count = 6 then nop
end
select
  when total > 120 then say 'over' total;
  when total = 30 then say 'exactly' total;
  otherwise
    say 'under' total
end
call describe value6, names.6
line6 = describe(value6) 'and' names.6
parse var line6 first6 rest6
say first6 '|' rest6
/* section 7 */
value7 = 7 * 3
names.7 = 'item' || value7
if value7 > 10 then say 'large' value7
else say 'small' value7
total = total + value7
do i = 1 to 7 by 1
  count = count + 1
  if count = 7 then nop
end
select
  when total > 140 then say 'over' total;
  when total = 35 then say 'exactly' total;
  otherwise
    say 'under' total
end
call describe value7, names.7
line7 = describe(value7) 'and' names.7
parse var line7 first7 rest7
say first7 '|' rest7
/* section 8 */
value8 = 8 * 3
names.8 = 'item' || value8
if value8 > 10 then say 'large' value8
else say 'small' value8
total = total + value8
do i = 1 to 8 by 1
  count = count + 1
  if count = 8 then nop
end
select
  when total > 160 then say 'over' total;
  when total = 40 then say 'exactly' total;
  otherwise
    say 'under' total
end
call describe value8, names.8
line8 = describe(value8) 'and' names.8
parse var line8 first8 rest8
say first8 '|' rest8
/* section 9 */
value9 = 9 * 3
names.9 = 'item' || value9
if value9 > 10 then say 'large' value9
else say 'small' value9
total = total + value9
do i = 1 to 9 by 1
  count = count + 1
  if count = 9 then nop
end
select
  when total > 180 then say 'over' total;
  when total = 45 then say 'exactly' total;
  otherwise
    say 'under' total
end
call describe value9, names.9
line9 = describe(value9) 'and' names.9
parse var line9 first9 rest9
say first9 '|' rest9
/* section 10 */
value10 = 10 * 3
names.10 = 'item' || value10
if value10 > 10 then say 'large' value10
else say 'small' value10
total = total + value10
do i = 1 to 10 by 1
  count = count + 1
  if count = 10 then nop
end
select
  when total > 200 then say 'over' total;
  when total = 50 then say 'exactly' total;
  otherwise
    say 'under' total
end
call describe value10, names.10
line10 = describe(value10) 'and' names.10
parse var line10 first10 rest10
say first10 '|' rest10
/* section 11 */
value11 = 11 * 3
names.11 = 'item' || value11
if value11 > 10 then say 'large' value11
else say 'small' value11
total = total + value11
do i = 1 to 11 by 1
  count = count + 1
  if count = 11 then nop
end
select
  when total > 220 then say 'over' total;
  when total = 55 then say 'exactly' total;
  otherwise
    say 'under' total
end
call describe value11, names.11
line11 = describe(value11) 'and' names.11
parse var line11 first11 rest11
say first11 '|' rest11
/* section 12 */
value12 = 12 * 3
names.12 = 'item' || value12
if value12 > 10 then say 'large' value12
else say 'small' value12
total = total + value12
do i = 1 to 12 by 1
  count = count + 1
  if count = 12 then nop
end
select
  when total > 240 then say 'over' total;
  when total = 60 then say 'exactly' total;
  otherwise
    say 'under' total
end
call describe value12, names.12
line12 = describe(value12) 'and' names.12
parse var line12 first12 rest12
say first12 '|' rest12
do while count < 100
  count = count + 7
end
do until count > 200
  count = count * 2
end
do 3
  say 'three times'
end
do k = 10 to 1
  say 'never'
end
do forever
  count = count - 1
  if count < 150 then exit
end
'echo done'
parse version v
parse value 'a b c' with x y z
parse arg firstArg .
say x y z firstArg
exit
describe: procedure expose total
  parse arg what label
  if what = '' then return 'nothing'
  return label || ':' || what
tally: procedure
  arg a b
  return a + b
