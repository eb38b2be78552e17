

  
say 'blank lines and a line of blanks before the first clause'
say 1;
say 2;;
;
say 3 ; ;  say 4
	
say 'no line end after the last clause'