/* the value of EXIT is the exit status, modulo 256 as the shell sees it */
x = 297
say 'leaving'
exit x + 3
say 'never'
