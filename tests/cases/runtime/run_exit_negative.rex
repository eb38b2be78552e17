/* a negative whole number: -1 is 255 to the shell */
say 'down'
exit 0 - 1
