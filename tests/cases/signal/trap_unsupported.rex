/* the runtime raises no LOSTDIGITS yet: its trap is refused */
signal on lostdigits
say 'never runs'
lostdigits: exit
