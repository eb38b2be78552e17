/* a trap whose label the program does not have */
signal on novalue
say 'never runs'
