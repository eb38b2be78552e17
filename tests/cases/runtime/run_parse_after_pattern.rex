/* after a string pattern: absolute positions start after the match, relative ones at it */
parse value 'abcdef' with 'c' p 5 q
say '['p']' '['q']'
parse value 'abcdef' with 'c' p =2 q
say '['p']' '['q']'
parse value 'abcdef' with 'c' p +1 q
say '['p']' '['q']'
parse value 'abcdef' with 'cd' p +1 q
say '['p']' '['q']'
parse value 'abcdef' with 'cd' p +3 q
say '['p']' '['q']'
parse value 'abcdef' with 'c' p -1 q
say '['p']' '['q']'
parse value 'abcdef' with 'cd' p 4 q
say '['p']' '['q']'
parse value 'abcdef' with 'cd' p 6 q
say '['p']' '['q']'
parse value 'abcdef' with 'x' p 3 q
say '['p']' '['q']'
parse value 'a b c d e f' with 'c' p r 10 q
say '['p']' '['r']' '['q']'
parse value 'abcdef' with 2 p 'd' q
say '['p']' '['q']'
parse value 'abcdef' with 'b' p 'd' q 2 s
say '['p']' '['q']' '['s']'
parse value 'abcdef' with 'c' p 4 q
say '['p']' '['q']'
parse value 'abcdef' with 'c' p +0 q
say '['p']' '['q']'
parse value 'abcdef' with 'cd' p +2 q
say '['p']' '['q']'
parse value 'abcdef' with 3 p 3 q
say '['p']' '['q']'
parse value 'abcdef' with 3 p 2 q
say '['p']' '['q']'
parse value 'abcdef' with 3 p +0 q
say '['p']' '['q']'
parse value 'abcdef' with 'c' p 'c' q
say '['p']' '['q']'
parse value 'abcdef' with 'c' 'd' p
say '['p']'
parse value 'abcdef' with 'c' 1 p
say '['p']'
parse value 'abcdef' with 'c' 5 p
say '['p']'
parse value 'abcdef' with 'c' =4 p
say '['p']'
