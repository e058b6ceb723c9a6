# The main window and the start-up need an X display and GL: run under Xvfb.
add_executable(frm_main_tests ${CMAKE_CURRENT_LIST_DIR}/frm_main_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_test_support.cpp)
target_link_libraries(frm_main_tests PRIVATE wv_startup GTest::gtest)
gtest_discover_tests(frm_main_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# The executable itself, where no rendering context can be made.
add_test(NAME wirevane_without_context
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/wirevane_without_context.sh $<TARGET_FILE:wirevane>)
set_tests_properties(wirevane_without_context PROPERTIES TIMEOUT 90)
