/* an exact quotient keeps the zeros at its end that the dividend's own digits reach, and loses
   those of its fraction and those the division added */
say 4.00 / 2 1.50 / 3 1200 / 4 12.0E+2 / 4 10 / 4 1.000E+20 / 5 60 / 2E-3 1230000000 / 3
numeric digits 5
say 1.2000E+10 / 4 12000E+10 / 4 1.2E+10 / 4 12340000 / 2 1234E+5 / 2 '6.0E+15' / 2
numeric digits 3
say 1200 / 4 12340000 / 2 1.20 / 2 9990 / 3
numeric digits 40
f = '8.159152832478977343456112695961158942720E+47'
say f / 39 f / 40 f / 1000000000039 (f * 1000000000000) / 39000000000000
