/* the prefix plus is 0 + operand: numbers come out rounded and without a sign */
x = '1e3'; y = ' 1.50 '
say (+x) (+y) (+'-0') (+2.5) (-x) (+ '+7')
say +x +y
say +7 + 1
