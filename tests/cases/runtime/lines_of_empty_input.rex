/* LINES() of standard input is 1 until a read has met the end of the input, then 0: a last line
   that ends in a newline leaves 1, and the read after it gives an empty line. */
say 'before:' lines() lines('')
do while lines() > 0
  line = linein()
  say 'read ['line'], then' lines()
end
say 'after:' lines() lines('') '['linein()']' lines()
