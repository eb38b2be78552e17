/* a SIGNAL to a label that the program does not have */
say 'never runs'
if 1 then signal nowhere
