say a + 1 + 2
say (a && 1) && 0
