/* CALL ON takes no NOVALUE */
call on novalue name handler
exit
handler: return
