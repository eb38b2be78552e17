/* STREAM's OPEN WRITE takes APPEND or REPLACE, nothing else */
say stream('open.tmp', 'C', 'OPEN BOTH')
say stream('open.tmp', 'C', 'open write  over')
