/* FORMAT with any argument after the number but no number of decimals shows no zeros at the end
   of the number's fraction, in plain and in exponent form; alone, or with decimals given, it
   keeps the number's scale or pads it. */
say '['format('1.50')']' '['format('1.50', 1)']' '['format(1.50, 3)']' '['format('2.000', 2)']'
say '['format('1.50', , 3)']' '['format('1.500', , )']' '['format(1.50 + 0, 2)']' '['format('-1.50', 3)']'
say '['format('100', 4)']' '['format('1.0e2', 4)']' '['format('0.00', 2)']' '['format('-0.10', 2)']'
say '['format('1.50', , , 2)']' '['format('1.50', , , , 3)']' '['format('1.50', , , 0)']' '['format('1.50', 1, , 2)']'
say '['format('1.500000000001', 1)']' '['format('1.50E+3', 5)']' '['format('1.50E+30', 5)']' '['format('150.0', 5)']'
say '['format('1.0000000000', 2)']' '['format('12345678900.00', 2)']' '['format('1.2300E-9', 2)']' '['format('5.000E+15', , , 3)']'
