/* grades.rex: SELECT, and a stem used as a table keyed by name */
count. = 0
scores = 'ann 93 bob 71 cy 85 dee 58 ed 77'
do while scores \= ''
  parse var scores name score scores
  select
    when score >= 90 then grade = 'A';
    when score >= 80 then grade = 'B';
    when score >= 70 then grade = 'C';
    otherwise grade = 'F'
  end
  count.grade = count.grade + 1
  say name 'scored' score 'for grade' grade
end
say 'A:' count.A 'B:' count.B 'C:' count.C 'F:' count.F
