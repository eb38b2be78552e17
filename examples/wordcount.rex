/* wordcount.rex: reads standard input, counts lines and words, and tallies word lengths */
lineCount = 0
wordCount = 0
longest = ''
do while lines() > 0
  parse linein line
  /* LINES() of standard input says only that a line may follow: the read that meets the end
     gives an empty line and leaves LINES() at 0. */
  if line == '' & lines() = 0 then leave
  lineCount = lineCount + 1
  rest = line
  do while rest \= ''
    parse var rest word rest
    wordCount = wordCount + 1
    if length(word) > length(longest) then longest = word
  end
end
say 'lines:' lineCount
say 'words:' wordCount
say 'longest word:' longest
