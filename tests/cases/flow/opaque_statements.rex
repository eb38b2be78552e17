x = 5
y = x - 1
select
when y = 4 then z = x;
otherwise nop
end
say x z
