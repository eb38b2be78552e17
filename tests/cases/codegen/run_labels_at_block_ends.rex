a = 1
select
  when a = 2 then nop;
  otherwise
    if a = 1 then say 'one'
end
select
  when a = 1 then if a = 1 then say 'when' a;
end
select
  when a = 3 then nop;
  otherwise
    if a = 2 then say 'two'
    else if a = 1 then say 'else one'
end
select
  when a = 3 then nop;
  otherwise
    do i = 1 to 2
      if i = 2 then say 'i' i
    end
end
