# The scenario runner: a whole run from a settings file, without screens, and the end-to-end tests
# that run it on the settings files beside it.
add_executable(grovix-scenario ${CMAKE_CURRENT_LIST_DIR}/scenario_runner.cpp)
target_link_libraries(grovix-scenario PRIVATE grovix_reports grovix_settings grovix_test_support)

add_executable(grovix_scenario_tests ${CMAKE_CURRENT_LIST_DIR}/scenario_test.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/expected_output_test.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/text_report_reader.cpp)
target_link_libraries(grovix_scenario_tests PRIVATE grovix_reports grovix_settings grovix_test_support
                                                    GTest::gtest_main)
target_compile_definitions(grovix_scenario_tests PRIVATE
  GROVIX_SCENARIO_RUNNER="$<TARGET_FILE:grovix-scenario>"
  GROVIX_SCENARIO_DIR="${CMAKE_CURRENT_LIST_DIR}"
  GROVIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(grovix_scenario_tests grovix-scenario)
gtest_discover_tests(grovix_scenario_tests DISCOVERY_MODE PRE_TEST
  PROPERTIES TIMEOUT ${GROVIX_TEST_TIMEOUT} LABELS "scenario")
