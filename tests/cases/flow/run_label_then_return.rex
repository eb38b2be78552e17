/* a label whose statement is a RETURN: what reaches the label reaches the RETURN's value */
x = 5
call b
say result
say c()
exit
b: return x
c:
  return x + 1
