say 'a' c2x('41 00'x)
