/* Arguments of every kind of value, taken by variables of the routine's own depth: texts, whole
   numbers, decimal results without a text, exponent forms, omitted ones, and a text already read
   as no number */
x = 'abc'; if datatype(x, 'N') then say 'number?'
say show(x, 7, 1/4, 2.50, 1e3 * 3, 12345678901 * 10, , 'Mixed Case')
say show(x || '', 3 - 5, 10 / 4, '', 0.1 + 0.2, 1 / 3)
say twice(1/8) twice(6) twice('-2.5') twice('up')
numeric digits 5
say show(1/3, 2/3, 100000 * 7, 1.23456, 'x', 9.99999 + 0)
exit

show: procedure
  parse arg s1, s2, s3, s4, s5, s6, s7, s8
  return '['s1']['s2']['s3']['s4']['s5']['s6']['s7']['s8']' arg() (s3 + 1) (s6 * 2) datatype(s1, 'N')

twice: procedure
  parse arg v
  parse upper arg w
  if datatype(v, 'N') then return v + v w
  return v v w
