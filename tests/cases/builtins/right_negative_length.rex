/* A negative length is reported (error 40.13) whether it comes as a constant or computed */
n = 2
say right('abc', n - 1)
say right('abc', n - 3)
