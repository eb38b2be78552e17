z = a + b
say z
