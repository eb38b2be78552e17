/* LINEIN reads no line or one: a count above one is an error */
say linein('count.tmp', 1, 0) '|'
say linein('count.tmp', 1, 2)
