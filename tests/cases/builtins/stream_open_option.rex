/* STREAM's OPEN takes READ, WRITE or BOTH, and WRITE and BOTH take APPEND or REPLACE */
say stream('open.tmp', 'C', 'OPEN WRITE APPEND')
say stream('open.tmp', 'C', 'open read replace')
