/* a power is squarings and multiplications by the base, each rounded to the precision */
numeric digits 14
say 973496962 ** 6
say 973496962**6 (973496962) ** 6 973496962 ** (3 * 2)
say powered(973496962, 6) powered(777822, 16) powered(2, 100)
do n = 5 to 7
  say n 973496962 ** n 3.3 ** n
end
numeric digits 9
say 2 ** 10 19 ** 8 1.5 ** 3 10 ** -3 2 ** -2
exit
powered: procedure
  parse arg base, count
  return base ** count
