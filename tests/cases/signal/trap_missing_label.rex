/* a trap whose label the program does not have */
signal on syntax
say 'never runs'
