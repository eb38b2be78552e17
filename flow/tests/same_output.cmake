# Compiles one REXX program with and without -o, builds both C files against the runtime with
# every C compiler named (at -std=c11 -Wall -Wextra -pedantic, where any diagnostic fails), runs
# the builds of the first compiler with the same arguments and input, and fails when what they
# print differs. Programs that do not compile must fail the same way both times; programs that
# run past the time limit both times (endless loops) are compared no further.
#
#   cmake -DQUILLFEN=exe "-DCOMPILERS=gcc;clang" "-DFLAGS=..." -DINCLUDES="a b" -DLIBRARY=lib.a
#         -DSOURCE=dir/NAME.rex -DWORK=dir -P same_output.cmake

get_filename_component(name ${SOURCE} NAME_WE)
separate_arguments(compile_flags UNIX_COMMAND "${FLAGS}")
set(include_flags "")
foreach(dir ${INCLUDES})
  list(APPEND include_flags -I${dir})
endforeach()

foreach(mode plain optimised)
  set(dir ${WORK}/${mode})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  configure_file(${SOURCE} ${dir}/${name}.rex COPYONLY)
  set(options "")
  if(mode STREQUAL optimised)
    set(options -o)
  endif()
  execute_process(COMMAND ${QUILLFEN} ${options} ${name}.rex WORKING_DIRECTORY ${dir}
                  RESULT_VARIABLE compile_status_${mode} OUTPUT_QUIET ERROR_QUIET)
  set(run_${mode} "")
  set(run_status_${mode} "not run")
  if(compile_status_${mode} EQUAL 0)
    file(WRITE ${dir}/input "one two\nthree four\n")
    foreach(compiler ${COMPILERS})
      execute_process(COMMAND ${compiler} -std=c11 -Wall -Wextra -pedantic ${compile_flags} ${include_flags}
                              -o ${dir}/program ${dir}/${name}.c ${LIBRARY} -lgmp -lm
                      RESULT_VARIABLE build_status OUTPUT_VARIABLE build_errors ERROR_VARIABLE build_errors)
      if(NOT build_status EQUAL 0 OR NOT build_errors STREQUAL "")
        message(FATAL_ERROR "${mode}: ${compiler} rejects or warns about the generated C:\n${build_errors}")
      endif()
      # The build of the first compiler is the one that runs.
      if(run_status_${mode} STREQUAL "not run")
        file(RENAME ${dir}/program ${dir}/program-run)
        execute_process(COMMAND ${dir}/program-run first second WORKING_DIRECTORY ${dir} INPUT_FILE ${dir}/input
                        TIMEOUT 10 RESULT_VARIABLE run_status_${mode} OUTPUT_VARIABLE run_${mode}
                        ERROR_VARIABLE run_errors)
      endif()
    endforeach()
  endif()
endforeach()

if(NOT compile_status_plain STREQUAL compile_status_optimised)
  message(FATAL_ERROR "compiling ends with ${compile_status_plain} without -o, ${compile_status_optimised} with -o")
endif()
if(run_status_plain MATCHES "timeout" AND run_status_optimised MATCHES "timeout")
  return()
endif()
if(NOT run_plain STREQUAL run_optimised OR NOT run_status_plain STREQUAL run_status_optimised)
  message(FATAL_ERROR "the program prints differently with -o\n-- without (${run_status_plain}):\n${run_plain}\n"
                      "-- with (${run_status_optimised}):\n${run_optimised}")
endif()
