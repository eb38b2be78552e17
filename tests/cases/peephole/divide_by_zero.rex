/* a division by zero between constants ends the compilation */
say 'before'
say 7 % 0
