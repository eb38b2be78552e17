/* a SELECT whose WHEN conditions all fail and which has no OTHERWISE ends the program */
x = 5
select
  when x = 5 then say 'five'
end
select; when x > 9 then say 'big'; otherwise say 'small'; end
say 'before'
select;when x = 1 then say 'one';when x = 2 then say 'two';end;say 'never'
