# Runs one runtime case: compiles NAME.c with one C compiler and its flags against the runtime,
# runs it in the data folder (with the arguments of NAME.args and the input NAME.stdin when they
# exist), and compares standard output with NAME.expected, the exit status with NAME.status (0
# when missing) and standard error with NAME.stderr (empty when missing), all byte for byte.
# An output too large to keep beside the case is given as NAME.sha256, the hash of its bytes.
#
#   cmake -DCOMPILER=gcc "-DFLAGS=-O2 -Wall" -DCASE=dir/NAME -DINCLUDES="a b" "-DLIBRARY=lib.a or flags"
#         -DDATA=dir -DOUTPUT=exe -P run_case.cmake

separate_arguments(flag_list UNIX_COMMAND "${FLAGS}")
separate_arguments(include_list UNIX_COMMAND "${INCLUDES}")
separate_arguments(library_list UNIX_COMMAND "${LIBRARY}")
set(include_flags)
foreach(include ${include_list})
  list(APPEND include_flags "-I${include}")
endforeach()

# Compiler messages (warnings included) fail the case: the header must compile cleanly.
execute_process(COMMAND ${COMPILER} ${flag_list} ${include_flags} ${CASE}.c ${library_list} -o ${OUTPUT}
                RESULT_VARIABLE compile_status OUTPUT_VARIABLE compile_output ERROR_VARIABLE compile_output)
if(NOT compile_status EQUAL 0 OR NOT compile_output STREQUAL "")
  message(FATAL_ERROR "${COMPILER} ${FLAGS} failed on ${CASE}.c:\n${compile_output}")
endif()

set(arguments)
if(EXISTS ${CASE}.args)
  file(READ ${CASE}.args argument_text)
  string(STRIP "${argument_text}" argument_text)
  separate_arguments(arguments UNIX_COMMAND "${argument_text}")
endif()
set(input /dev/null)
if(EXISTS ${CASE}.stdin)
  set(input ${CASE}.stdin)
endif()

execute_process(COMMAND ${OUTPUT} ${arguments} INPUT_FILE ${input} WORKING_DIRECTORY ${DATA}
                RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)

if(EXISTS ${CASE}.sha256)
  file(READ ${CASE}.sha256 expected_hash)
  string(STRIP "${expected_hash}" expected_hash)
  string(SHA256 actual_hash "${stdout}")
  set(expected_stdout "sha256 ${expected_hash}\n")
  set(stdout "sha256 ${actual_hash}\n")
else()
  file(READ ${CASE}.expected expected_stdout)
endif()
set(expected_status 0)
if(EXISTS ${CASE}.status)
  file(READ ${CASE}.status expected_status)
  string(STRIP "${expected_status}" expected_status)
endif()
set(expected_stderr "")
if(EXISTS ${CASE}.stderr)
  file(READ ${CASE}.stderr expected_stderr)
endif()

# Differences are shown as a unified diff of the expected and the actual text.
function(show_difference what expected actual)
  file(WRITE ${OUTPUT}.expected-${what} "${expected}")
  file(WRITE ${OUTPUT}.actual-${what} "${actual}")
  execute_process(COMMAND diff -u ${OUTPUT}.expected-${what} ${OUTPUT}.actual-${what})
endfunction()

set(failures "")
if(NOT stdout STREQUAL expected_stdout)
  show_difference(stdout "${expected_stdout}" "${stdout}")
  string(APPEND failures "standard output differs; ")
endif()
if(NOT status STREQUAL expected_status)
  string(APPEND failures "exit status ${status}, expected ${expected_status}; ")
endif()
if(NOT stderr STREQUAL expected_stderr)
  show_difference(stderr "${expected_stderr}" "${stderr}")
  string(APPEND failures "standard error differs; ")
endif()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${CASE} (${COMPILER} ${FLAGS}): ${failures}")
endif()
