# Installs the built program into a fresh folder as a user's cmake --install does, and checks what
# it puts where: the program in bin/ (and nothing else there: the tools the tests run stay in the
# build), the help document where the program looks for it from its own folder, the desktop entry
# and its icon. With ENTRY_ONLY set, checks instead that the desktop entry passes
# desktop-file-validate without a remark (and says it skipped when that tool, of the package
# desktop-file-utils, is not installed).
# Run as: cmake -DBUILD_DIR=<build> -DPREFIX=<new folder> -DBIN_DIR=<bin> -DDATA_DIR=<share>
#               -DHELP_DOCUMENT=<html> -DHELP_FROM_PROGRAM=<path> -DENTRY=<grovix.desktop>
#               [-DENTRY_ONLY=ON] -P install_test.cmake
if(ENTRY_ONLY)
  find_program(_validate desktop-file-validate)
  if(NOT _validate)
    message("desktop-file-validate is not installed: skipped")
    return()
  endif()
  execute_process(COMMAND ${_validate} ${ENTRY} RESULT_VARIABLE _status OUTPUT_VARIABLE _said
                  ERROR_VARIABLE _said)
  if(NOT _status EQUAL 0 OR NOT _said STREQUAL "")
    message(FATAL_ERROR "The desktop entry does not pass desktop-file-validate:\n${_said}")
  endif()
  return()
endif()

set(_prefix ${PREFIX})
file(REMOVE_RECURSE ${_prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${_prefix}
                RESULT_VARIABLE _status OUTPUT_VARIABLE _said ERROR_VARIABLE _said)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${_said}")
endif()

set(_faults "")
set(_program ${_prefix}/${BIN_DIR}/grovix)
execute_process(COMMAND test -f ${_program} -a -x ${_program} RESULT_VARIABLE _executable)
if(NOT _executable EQUAL 0)
  list(APPEND _faults "no executable program at ${BIN_DIR}/grovix")
endif()
# The program is the only one installed: the tools of tests/ and bench/ (tools/) stay behind.
file(GLOB _programs RELATIVE ${_prefix}/${BIN_DIR} ${_prefix}/${BIN_DIR}/*)
list(REMOVE_ITEM _programs grovix)
if(_programs)
  list(APPEND _faults "more than the program in ${BIN_DIR}: ${_programs}")
endif()
set(_help ${_prefix}/${BIN_DIR}/${HELP_FROM_PROGRAM})
if(EXISTS ${_help})
  file(SHA256 ${_help} _installed)
  file(SHA256 ${HELP_DOCUMENT} _source)
  if(NOT _installed STREQUAL _source)
    list(APPEND _faults "the help document at ${BIN_DIR}/${HELP_FROM_PROGRAM} is not ${HELP_DOCUMENT}")
  endif()
else()
  list(APPEND _faults "no help document at ${BIN_DIR}/${HELP_FROM_PROGRAM}, where the program looks")
endif()
get_filename_component(_entry_name ${ENTRY} NAME)
foreach(_file IN ITEMS ${DATA_DIR}/applications/${_entry_name}
                       ${DATA_DIR}/icons/hicolor/scalable/apps/grovix.svg)
  if(NOT EXISTS ${_prefix}/${_file})
    list(APPEND _faults "no ${_file}")
  endif()
endforeach()
file(REMOVE_RECURSE ${_prefix})

if(_faults)
  list(JOIN _faults "\n" _text)
  message(FATAL_ERROR "cmake --install left:\n${_text}")
endif()
