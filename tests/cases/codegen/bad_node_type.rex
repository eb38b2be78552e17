/* an operator the generator cannot translate: reported, the file still written, status 1 */
x = \a
say -b
say 'after'
