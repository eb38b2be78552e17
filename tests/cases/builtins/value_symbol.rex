/* VALUE and SYMBOL: variables reached by names computed at run time */
x = 'y'; y = 7
say value(x) value('x') value('Y') value('1') value('.a') value('1e+5')
old = value('z', 9)
call value 'w', 'by call'; say w result
say old z
say value('z', 10)
say z
say symbol('q') symbol('say') symbol('x') symbol('1') symbol('.a') symbol('a b') symbol('') symbol('a.i+1')
say symbol('!x?_') symbol('@#$') symbol('1E-3') symbol('a.1e+5') symbol('a-b')
q = 'Q'
say symbol('q') symbol('Q') value('q')
/* compound names: each part of the tail that is a simple symbol is replaced by its value */
i = 3; a.3 = 'three'; a.i.i = 'deep'
say value('a.i') value('a.i.i') value('a.3') value('a.4') value('A.') value('x.y.z') value('x.1e5.w') value('a.b.c.')
say symbol('a.i') symbol('a.4') symbol('a.') symbol('a.i.i')
say value('a.4') symbol('a.4')
a. = 'all'
say value('a.4') symbol('a.4') symbol('a.') value('a.') value('a.i')
say value('a.i', 'new') a.3 value('b.', 'stem') b.1 b.x
/* a name the program never writes gets a variable of its own */
name = 'UNSEEN'
say value(name) symbol(name) value(name, 'seen') value(name) symbol(name) value('unseen.'name) symbol('unseen.'name)
/* a constant symbol's value is itself, and a new value for it changes nothing */
say value('12', 'x') value('12')
/* the environment's variables, in the pools ENVIRONMENT, SYSTEM and OS2ENVIRONMENT */
say '[' || value('QF_UNSET_VARIABLE', , 'ENVIRONMENT') || ']' (value('PATH', , 'SYSTEM') \== '')
say '[' || value('QF_VALUE_TEST', 'one', 'ENVIRONMENT') || ']' value('QF_VALUE_TEST', 'two', 'SYSTEM') value('QF_VALUE_TEST', , 'OS2ENVIRONMENT')
say '[' || value('qf_value_test', , 'ENVIRONMENT') || ']' '[' || value('', , 'SYSTEM') || ']'
