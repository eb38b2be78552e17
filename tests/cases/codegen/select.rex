/* SELECT: the matching WHEN leaves, its condition's slots given back on both paths */
select
  when a = 1 then say 'one';
  when a || b == 'xy' then say 'xy';
  otherwise
    say 'other'
    select
      when b then nop;
    end
end
select
  when a > 2 then do
    say 'inner'
  end;
end
