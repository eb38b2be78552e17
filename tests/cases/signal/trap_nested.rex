/* a SYNTAX trap that a routine inherits fires in the routine that fails, whose procedure scope
   stays in force at the label: RETURN there returns from that routine; a SELECT that no WHEN
   matches raises SYNTAX too */
signal on syntax
a = 'main'
say outer(1)
say 'main again' a sigl
signal on syntax name nowhen
select
  when a = 'x' then nop
end
exit
outer: procedure
  a = 'outer'
  return 'outer got' inner(0)
inner: procedure
  a = 'inner'
  return 10 % arg(1)
syntax: say 'trapped' rc sigl a
  return 'from the trap'
nowhen: say 'no when' rc sigl errortext(rc)
