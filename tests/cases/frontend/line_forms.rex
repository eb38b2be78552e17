#!/usr/bin/env regina
/* CRLF line ends, a byte order mark, a #! line, -- comments, long indentation */
say 'x'   -- a line comment
say 1 - -1 --2
say '-- no comment in a string' "--"
                                                                                                                                                      say 'indented'                                                                                                                        -- by 150 blanks
x = 'a',
                                                                                                                                                                                                        'b'
say x
say 'café' length('é')
say 1--
