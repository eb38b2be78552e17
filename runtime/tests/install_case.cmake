# Installs the build into a private prefix, then builds and checks one case with nothing but what
# "pkg-config --cflags --libs quillfen" gives, as a user of the installed toolchain would.
#
#   cmake -DBUILD=dir -DPREFIX=dir -DPKG_CONFIG=pkg-config -DCOMPILER=cc -DCASE=dir/NAME
#         -DDATA=dir -DOUTPUT=exe -P install_case.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE install_status OUTPUT_QUIET ERROR_VARIABLE install_errors)
if(NOT install_status EQUAL 0)
  message(FATAL_ERROR "installing into ${PREFIX} failed:\n${install_errors}")
endif()
foreach(installed bin/quillfen include/quillfen/quillfen.h include/quillfen/values/values.h include/quillfen/values/fatal.h
                  include/quillfen/values/builtins.h)
  if(NOT EXISTS ${PREFIX}/${installed})
    message(FATAL_ERROR "${installed} was not installed")
  endif()
endforeach()

file(GLOB_RECURSE pc_files ${PREFIX}/*/quillfen.pc)
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir ${pc_file} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs quillfen RESULT_VARIABLE pc_status OUTPUT_VARIABLE pc_flags
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT pc_status EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know the installed quillfen")
endif()

set(INCLUDES "")
set(LIBRARY "${pc_flags}")
include(${CMAKE_CURRENT_LIST_DIR}/run_case.cmake)
