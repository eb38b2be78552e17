/*
 * shop_ledger.rex
 *
 * A small shop ledger, written the way REXX programs usually are:
 * comments after the code, labels on lines of their own, SELECT
 * without extra semicolons, LEAVE and ITERATE, and a countdown.
 */

say 'Shop ledger'                        /* the title */
say                                      /* an empty line */

/* ---------------------------------------------------------------
 * The stock: name, price in cents, count on hand
 * --------------------------------------------------------------- */
item.0 = 0                               /* no items yet */
call addItem 'apple 45 120'            /* fruit */
call addItem 'bread 250 14'
call addItem 'cheese 780 6'
call addItem 'dates 1200 0'            /* sold out */
call addItem 'eggs 320 36'
call addItem 'figs 990 3'
call addItem 'grapes 560 18'
call addItem 'honey 1450 2'

say 'Items in stock:' item.0             /* how many were added */
say

/* ---------------------------------------------------------------
 * List every item, skipping the ones that are sold out
 * --------------------------------------------------------------- */
shown = 0                                /* items listed */
do i = 1 to item.0
  if count.i = 0 then iterate            /* nothing to show */
  call showItem i                        /* one line per item */
  shown = shown + 1
end i
say shown 'items listed,' item.0 - shown 'sold out'
say

/* ---------------------------------------------------------------
 * Classify each item by its price
 * --------------------------------------------------------------- */
cheap = 0; middle = 0; dear = 0          /* three counters */
do i = 1 to item.0
  price = price.i
  select
    when price < 300 then cheap = cheap + 1
    when price < 1000 then
      middle = middle + 1                /* on the next line */
    otherwise
      dear = dear + 1                    /* the rest */
  end
end
say 'cheap' cheap', middle' middle', dear' dear
say

/* ---------------------------------------------------------------
 * Find the first item that costs more than ten euros
 * --------------------------------------------------------------- */
found = 0                                /* none yet */
do i = 1 to item.0
  if price.i > 1000 then do
    found = i                            /* remember where */
    leave                                /* and stop looking */
  end
end
if found > 0 then say 'First dear item:' name.found
else say 'No dear item'
say

/* ---------------------------------------------------------------
 * The value of the stock, with a running total
 * --------------------------------------------------------------- */
total = 0                                /* in cents */
do i = 1 to item.0
  worth = price.i * count.i              /* what this line is worth */
  total = total + worth
  call showMoney name.i worth
end
call showMoney 'total' total
say

/* ---------------------------------------------------------------
 * Sell some items, one order per line
 * --------------------------------------------------------------- */
orders = 'apple 10;bread 20;figs 1;dates 2;honey 2;kiwi 5'
do forever
  if orders = '' then leave              /* all orders done */
  parse var orders order ';' orders      /* take the first order */
  parse var order what amount            /* split it */
  call sell what amount
end
say

/* ---------------------------------------------------------------
 * Count down to the closing time
 * --------------------------------------------------------------- */
do minutes = 5 to 1 by 0 - 1             /* count down */
  if minutes = 3 then say 'three minutes left'
  else say minutes
end
say 'closed'
say

/* ---------------------------------------------------------------
 * A table of two nested loops, leaving the inner one early
 * --------------------------------------------------------------- */
do row = 1 to 4
  line = ''                              /* one line of the table */
  do col = 1 to 4
    if col > row then leave col          /* a triangle */
    line = line || row * col || ' '
  end col
  say 'row' row':' line
end row
say

/* ---------------------------------------------------------------
 * Words of a sentence, skipping the short ones
 * --------------------------------------------------------------- */
sentence = 'the shop opens at nine and closes at six'
long = 0                                 /* words of four or more */
do while sentence \= ''
  parse var sentence word sentence       /* the next word */
  if length(word) < 4 then iterate
  long = long + 1
  say 'long word' long':' word
end
say

/* ---------------------------------------------------------------
 * Restock until every shelf holds at least ten
 * --------------------------------------------------------------- */
rounds = 0
do until low = 0
  rounds = rounds + 1
  low = 0                                /* shelves still low */
  do i = 1 to item.0
    if count.i >= 10 then iterate i
    count.i = count.i + 4                /* one delivery */
    low = low + 1
  end i
  say 'round' rounds':' low 'shelves restocked'
end
say 'restocked in' rounds 'rounds'
say

call report                              /* the closing report */
say 'Done.'
exit

/* ===============================================================
 * Routines
 * =============================================================== */

addItem:
  parse arg itemName itemPrice itemCount
  n = item.0 + 1                         /* the next place */
  name.n = itemName
  price.n = itemPrice
  count.n = itemCount
  item.0 = n
  return

showItem:                                /* shares the stems */
  parse arg k
  say ' ' name.k 'at' price.k 'cents,' count.k 'on hand'
  return

showMoney:
  procedure
  parse arg label cents
  say ' ' label':' cents 'cents'
  return

sell:
  parse arg wanted amount
  do s = 1 to item.0
    if name.s \= wanted then iterate     /* not this one */
    select
      when count.s = 0 then
        say 'Sorry,' wanted 'is sold out'
      when count.s < amount then do
        say 'Only' count.s wanted 'left, sold them all'
        count.s = 0
      end
      otherwise
        count.s = count.s - amount       /* enough on hand */
        say 'Sold' amount wanted', left' count.s
    end
    return
  end s
  say 'We do not sell' wanted
  return

report:
  say 'Closing report'
  say '--------------'
  do r = 1 to item.0
    select
      when count.r = 0 then state = 'empty'
      when count.r < 10 then state = 'low'
      otherwise state = 'fine'
    end
    say ' ' name.r':' count.r '('state')'
  end r
  return
