find_package(Qt6 REQUIRED COMPONENTS Test)
# The edit pages' buttons, lists and derived displays on the real window under
# Xvfb; the records come from the editing tests' builders.
add_executable(edit_buttons_test ${CMAKE_CURRENT_LIST_DIR}/edit_buttons_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_test_support.cpp ${CMAKE_SOURCE_DIR}/tests/edit/edit_test_support.cpp)
target_link_libraries(edit_buttons_test PRIVATE wv_startup GTest::gtest Qt6::Test)
gtest_discover_tests(edit_buttons_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
