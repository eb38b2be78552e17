/* SIGNAL reaches a label of the program's statements, also the second of two labels side by
   side, but not a label inside an IF, SELECT or DO group: error 16.2 */
signal second
say 'skipped'
first: second: say 'chain reached'
signal inside
exit
if 1 then do
  inside: say 'never'
end
