/* a value that is no whole number gives status 0; the program still ends there */
say 'text'
exit 2.5
say 'never'
