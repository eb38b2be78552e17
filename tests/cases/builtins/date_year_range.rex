/* DATE of a day past 31 December 9999 */
say date('S', 3652058, 'B')
say date('S', 3652059, 'B')
