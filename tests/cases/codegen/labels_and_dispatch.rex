/* labels, their defines and both dispatch switches */
call loop
call RETURN
call main_program
call if_end_1
call EXIT
call unknown
call do_1
call a_label_name_long_enough_to_pass_the_column
exit
loop: return
RETURN: return
main_program: return
if_end_1: return
EXIT: return
unknown: return
do_1: return
a_label_name_long_enough_to_pass_the_column: return
