/* DATE given a text that is not in the format named */
say date('S', '20240101', 'S')
say date('S', '2024-13-01', 'I')
say 'not reached'
