/* CALL ON NOTREADY runs its routine once at the end of the clause that failed, after what the
   clause says, for its last failure; one that ends a routine runs before the caller goes on */
call on notready
missing = 'notready_order.d/missing'
say 'read' linein(missing'.a') linein(missing'.b'); say 'same line'
say 'next'
call read
say 'after read' result
if lines(missing'.c') = 0 then say 'none left'
say charout(missing'/x', 'text') lineout(missing'/y', 'text')
say linein(missing'.e'); exit
notready:
say 'handler' condition('D') sigl
return
read: return linein(missing'.d')
