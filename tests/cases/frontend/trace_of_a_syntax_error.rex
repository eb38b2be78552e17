if a then say 1 +
else nop
