say a + 1 + 2
