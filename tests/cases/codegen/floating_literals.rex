/* decimal literals print as written and never share a constant with another literal */
r = 1.5
say r 0.26 1.10 01.50
say 1.0000001 1.0000002
say 200 * 200
