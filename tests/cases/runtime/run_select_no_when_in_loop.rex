/* the report of a SELECT without a match in a loop shows its END indented as REXX does */
do i = 1 to 5
  select
    when i < 3 then say 'small' i
  end   /* the third time through, nothing matches */
end
say 'never'
