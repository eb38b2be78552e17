do i = 1 to 4
  select
    when i = 1 then say 'one'
    when i = 2 then say 'two';
    when i = 3 then
      say 'three'
    otherwise say 'other' i
  end
end
do i = 1 to 3
  select
    when i = 1 then say 'first'
    otherwise
      say 'otherwise on the next lines'
      say 'with two statements'
  end
end
select
  when 1 = 2 then say 'never'
  otherwise
end
select
  when 1 = 2 then say 'never'
  otherwise end
do 3
end
do i = 1 to 2
end
say 'after empty loops' i
