/* Numbers: ABS SIGN MAX MIN TRUNC FORMAT DIGITS DATATYPE */
say abs('-3.50') abs(7) abs('0') abs(' -0.0 ') abs('.5') abs('1.5e-1')
say sign('-3') sign(0) sign('0.000') sign('4.2') sign(' + 7 ')
say max(1, 5.5, 3) max('-1', '-2') max(2, 2.0) max('100', 99) min(4, '-2', 7) min(1.50, 1.5) min('3')
say max(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12) min('1.2345', 2)
say trunc(3.789, 2) trunc(3.789) trunc('-3.789') trunc(12, 3) trunc('1e3') trunc(0.1234, 2) trunc('1.5e-1', 3)
say '[' || format(3.14159, 6, 2) || ']' '[' || format(2.5) || ']' '[' || format('-1.256', 3, 1) || ']' '[' || format(1.5, , 0) || ']'
say '[' || format(0.999, 1, 2) || ']' '[' || format(12.3, , 3) || ']' '[' || format('.005', , 2) || ']' '[' || format(99.96, , 1) || ']'
say '[' || format('-0.04', , 1) || ']' '[' || format(7, 4) || ']' '[' || format('1.000') || ']' '[' || format('-1.5', 3) || ']'
say digits() datatype(12) datatype('ab') datatype('') datatype(' 1.5e3 ') datatype('- 2') datatype('1e') datatype('.')
say datatype('12', 'W') datatype('1.0', 'w') datatype('1.5', 'W') datatype('abc', 'A') datatype('a_c', 'A') datatype('', 'A')
say datatype('0110', 'B') datatype('01 0110', 'B') datatype('012', 'B') datatype('', 'B') datatype('abc', 'L') datatype('aBc', 'L')
say datatype('aBc', 'M') datatype('ABC', 'U') datatype('a.b?!', 'S') datatype('a b', 'S') datatype('1f 0A', 'X') datatype('g', 'X')
say datatype('12.5', 'N') datatype('x', 'Number')
say format('1e12') format('1.5e-20', 3, 2) format('1.5e-20') format('-1.23456e15', , 1) format('1e-19', , 0)
say format('0.0000001') format('0.00000012') format('0.0000001', , 7) '[' || format('0.0000001', 2) || ']'
say abs('0.0000001') abs('0.000001') trunc('0.0000001', 8) trunc('1e12') max('1e10', 1) min('-1e-7', 0)
