do 3; say 'three times'; end            /* a repetition count */
do i = 1 to 10 by 2 for 3; say i; end   /* control variable with TO, BY, FOR: 1 3 5 */
do k = 1 while k < 4; say k; end        /* without TO, BY or FOR: steps by 1 */
do i = 3 to 1 by -1; say i; end         /* a negative step counts down to the limit */
n = 0
do forever; n = n + 1; if n = 2 then leave; end
x = 0
do while x < 5; x = x + 2; end
done = 0
do until done; done = 1; end
say n x done                            /* 2 6 1 */
