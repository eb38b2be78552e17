/* PUSH and QUEUE: PULL and PARSE PULL take the queue's lines first, then standard input */
push 'a'; queue 'b'
say queued()
pull y
say y
push
queue
say queued()
parse pull z
say '['z']'
pull w; say '['w']' queued()
queue 'Mixed Case'
parse pull m; say '['m']'
parse pull m; say '['m']' queued()
push 1 2   3
queue 'x' || 'y'  'z'
pull a; say a; pull a; say a
do i = 1 to 3; queue 'item' i; end
push 'first'
do while queued() > 0
  parse pull item
  say item
end
pull from_input
say '['from_input']'
parse pull rest
say '['rest']'
pull past_end
say '['past_end']' queued()
