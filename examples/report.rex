/* report.rex: hours and pay from comma-separated lines, laid out with string functions */
width = 60
say center(' Weekly hours ', width, '=')
say left('Id', 6) left('Name', 18) left('Team', 12) right('Hours', 8) right('Pay', 12)
say copies('-', width)
count = 0
hours = 0
total = 0
longest = ''
highest = 0
teams = ''
do while lines() > 0
  parse value linein() with name ',' team ',' worked ',' rate
  if strip(name) \= '' then do
    count = count + 1
    /* Each word of the name capitalised, one blank between words */
    nice = ''
    do w = 1 to words(name)
      part = word(name, w)
      nice = nice translate(left(part, 1)) || lower(substr(part, 2))
    end
    nice = strip(nice)
    team = upper(strip(team))
    if wordpos(team, teams) = 0 then teams = teams team
    if length(nice) > length(longest) then longest = nice
    worked = strip(worked)
    pay = worked * strip(rate)
    hours = hours + worked
    total = total + pay
    highest = max(highest, pay)
    id = lower(left(word(nice, 1), 3)) || right(count, 3, '0')
    say left(id, 6) left(nice, 18) left(team, 12) right(format(worked, , 1), 8) right(format(pay, , 2), 12)
  end
end
say copies('-', width)
say left('Total for' count 'people', 37) right(format(hours, , 1), 8) right(format(total, , 2), 12)
say ''
say 'Teams:' space(teams, 1) '(' || words(teams) || ')'
say 'Longest name:' longest '(' || length(longest) 'characters)'
say 'Highest pay:' format(highest, , 2)
