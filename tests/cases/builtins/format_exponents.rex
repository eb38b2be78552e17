/* FORMAT with its exponent arguments, under both forms. */
say '['||format(1234567, , , 2)||']' '['||format(0.000012345, , 3, , 2)||']' '['||format(1.5, , , 3)||']' '['||format(1.5e10, , , 3)||']'
say '['||format(123, , , , 0)||']' '['||format(1, , , 2, 0)||']' '['||format(0.0001, , , , 1)||']' '['||format(0.001, , , , 1)||']' '['||format(0.01, , , , 1)||']' '['||format(12.5, 4, 1, 2, 1)||']'
say '['||format(1e-10, , , 3)||']' '['||format(-1.2345e-10, 3, 2, 3)||']' '['||format(1.234e15, 2, 1, 2, 2)||']' '['||format(1.234e5, , , , 5)||']'
say '['||format(1e-7)||']' '['||format(1e-7, , , 0)||']' '['||format(1.23e-7, 3, 4, 0)||']' '['||format(99.99, , 1, , 1)||']' '['||format(1234, 1, , , 3)||']'
numeric form engineering
say '['||format(1.2345e20, , 2)||']' '['||format(12345.6789, , , , 3)||']' '['||format(1.5e10, , , 3)||']' '['||format(1.2345e-7, , 3, 2)||']'
