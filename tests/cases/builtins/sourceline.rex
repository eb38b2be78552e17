/* SOURCELINE, ADDRESS and TRACE: a program reading its own lines */
say sourceline() sourceline(1)
say sourceline(sourceline())
say '"quoted" and \backslash\ and	a tab'
do i = 2 to 4
  say i length(sourceline(i))
end
call show 3
say address() trace()
exit
show: procedure
  say 'line' arg(1) 'is:' sourceline(arg(1))
  return

