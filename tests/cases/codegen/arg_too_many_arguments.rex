say arg(1, 'E', 3)
