/* SELECT: the matching WHEN ends the SELECT; slots are given back on every path */
do i = 1 to 5
  select
    when i = 1 then say 'one';
    when i || 'x' = '2x' then say 'two';
    when i > 3 then
      select
        when i = 4 then say 'four';
        otherwise say 'five'
      end;
    otherwise
      say 'other' i
  end
end
/* more matches than there are value slots: each must give its condition's slots back */
t = 0
do i = 1 to 60000
  select
    when i || '' = 'none' then nop;
    when i + 1 > 1 then t = t + 1;
    otherwise nop
  end
end
say 'matched' t
