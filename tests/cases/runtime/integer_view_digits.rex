/* whole numbers made at one precision and used at a smaller or larger one: each line prints what REXX prints */
numeric digits 12
big = 123456789012; near = 123456789049; small = 99999
say big (big + 0) (near + 1) (big * 2) (big > near) (big = near)
numeric digits 9
say big (big + 0) (big + 1) (near + 1) (big - 1) (big * 1) (big > near) (big = near)
x = big - big; say x
i = 999999990
do 3; i = i + 4; say i (i > 999999999) (i = 1000000002); end
numeric digits 5
say small (small + 1) (small * small) (small > 99998) (123454 + 1) (70000 % 3)
c = 0; do k = 99990 to 100010 by 5; c = c + 1; end; say c k
numeric digits 18
say (big * big) (999999999 * 999999999) (big + 1) (4294967296 * 4294967296)
numeric digits
say (big + 1) (2 ** 40)
