/* The plain comparisons are numeric only when both sides are numbers: the empty text and a text
   of blanks are no numbers. */
say ('' = 0) (' ' = 0) ('' = '') ('0' = ' ') (' ' = '') (0 = '0.0') ('1e0' = 1)
x = 0; if x = '' then say 'empty'; else say 'zero'
c = ' '; if c = 0 then say 'zero'; else say 'blank'
say ('' < 1) ('' > 0) (' ' < '0') ('abc' > 5)
numeric digits 30
say (123456789012345678901234567890 = 123456789012345678901234567891)
say (123456789012345678901234567890 < 123456789012345678901234567891)
say (1.00000000000000000000000000001 > 1) (2 ** 80 = 1208925819614629174706176)
numeric digits 9
say (123456789012345678901 = 123456789012345678902) (1.0000000001 = 1)
