/* strings.rex: string building and PARSE over many lines */
words = 0
letters = 0
do n = 1 to 90000
  line = 'line' n 'of the benchmark with some words in it'
  rest = line
  do while rest \= ''
    parse var rest word rest
    words = words + 1
    letters = letters + length(word)
    if letters > 10000 then letters = letters - 10000
  end
end
say 'words' words 'letters' letters
