/* a controlled loop's variable starts at its start value plus 0: a number in REXX's form */
do i = '1e3' to 1000; say i; end
do i = ' 7 ' to 7; say i; end
do i = 1.23456789012 to 2; say i; end
do i = 0.0 to 0; say i; end
do i = 1.50 to 2 by 0.5; say i; end
s = '2E1'
do i = s to 21; say i; end
do i = -s to -20; say i; end
numeric digits 40
do i = '1E19' to 10000000000000000001; say i; end
do i = 12345678901234567890123 to 12345678901234567890124; say i; end
