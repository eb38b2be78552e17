/* FORMAT's layout arguments go through the same readers: a fraction is no whole number */
say format(1.5, 2, 1)
say format(1.5, 2, 1.5)
