/* FORMAT with places of a text that is no number: reported on the first argument. */
say format(12.5, 4, 2) format(7, , 1)
parse value '12.5x' with text
say format(text, , 2)
