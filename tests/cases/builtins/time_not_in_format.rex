/* TIME given a time of day that is not in the format named */
say time('S', '23:59:59')
say time('N', '24:00:00')
