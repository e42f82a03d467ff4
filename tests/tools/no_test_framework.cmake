# Fails when the scenario runner carries anything of the test framework (GoogleTest or the tests'
# desktop stand-ins): it is a tool the tests run, with a desktop of its own.
# Run as: cmake -DRUNNER=<grovix-scenario> -P no_test_framework.cmake
find_program(_nm nm REQUIRED)
execute_process(COMMAND ${_nm} -C ${RUNNER} RESULT_VARIABLE _status OUTPUT_VARIABLE _symbols
                ERROR_VARIABLE _said)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "nm cannot read ${RUNNER}:\n${_said}")
endif()
string(REGEX MATCHALL "[^\n]*(testing::|gtest)[^\n]*" _found "${_symbols}")
if(_found)
  list(JOIN _found "\n" _text)
  message(FATAL_ERROR "${RUNNER} carries the test framework:\n${_text}")
endif()
