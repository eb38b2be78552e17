/* PULL is PARSE UPPER PULL, in any case. */
pull first rest
say first '|' rest
Pull a . c
say a c
PULL line
say line
pull
Parse Pull
say 'two lines dropped'
parse pull rest
say rest
