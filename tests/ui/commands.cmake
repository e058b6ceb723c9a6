# The main window's commands, tools, views and wheel, run on the real window
# with its rendering context under Xvfb; fixtures are our own sample aircraft.
add_executable(commands_test ${CMAKE_CURRENT_LIST_DIR}/commands_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_test_support.cpp)
target_link_libraries(commands_test PRIVATE wv_startup wv_fixtures GTest::gtest)
gtest_discover_tests(commands_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
