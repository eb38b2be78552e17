# Checks one benchmark: translates NAME.rex with QUILLFEN, builds it at -O2 against the runtime,
# runs it and compares its output with NAME.expected (what regina prints), byte for byte. With
# HANDWRITTEN set (dir/c/NAME.c) it checks the hand-written C of the benchmark instead.
#
#   cmake -DQUILLFEN=quillfen -DCOMPILER=cc "-DFLAGS=-O2" -DSOURCE=dir/NAME.rex -DINCLUDES="a b"
#         -DLIBRARY=lib.a -DWORK=dir [-DHANDWRITTEN=dir/c/NAME.c] -P check.cmake

separate_arguments(flag_list UNIX_COMMAND "${FLAGS}")
separate_arguments(include_list UNIX_COMMAND "${INCLUDES}")
set(include_flags)
foreach(include ${include_list})
  list(APPEND include_flags "-I${include}")
endforeach()
get_filename_component(name ${SOURCE} NAME_WE)
get_filename_component(folder ${SOURCE} DIRECTORY)

file(MAKE_DIRECTORY ${WORK})
if(HANDWRITTEN)
  set(c_file ${HANDWRITTEN})
  set(name ${name}.hand)
  set(include_flags)
  set(LIBRARY ${HAND_LIBRARY}) # GMP, which the hand-written C of long numbers uses
else()
  file(COPY ${SOURCE} DESTINATION ${WORK})
  execute_process(COMMAND ${QUILLFEN} ${name}.rex WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "quillfen failed on ${SOURCE}:\n${output}")
  endif()
  set(c_file ${WORK}/${name}.c)
endif()
execute_process(COMMAND ${COMPILER} ${flag_list} ${include_flags} ${c_file} ${LIBRARY} -o ${WORK}/${name}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "${COMPILER} ${FLAGS} failed on ${c_file}:\n${output}")
endif()
execute_process(COMMAND ${WORK}/${name} INPUT_FILE /dev/null WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
get_filename_component(expected_name ${SOURCE} NAME_WE)
file(READ ${folder}/${expected_name}.expected expected)
if(NOT status EQUAL 0 OR NOT stdout STREQUAL expected OR NOT stderr STREQUAL "")
  message(FATAL_ERROR "${name}: status ${status}\nexpected:\n${expected}\nprinted:\n${stdout}${stderr}")
endif()
