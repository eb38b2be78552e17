/* the runtime raises no NOVALUE yet: its trap is refused */
signal on novalue
say 'never runs'
novalue: exit
