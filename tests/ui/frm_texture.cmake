# The texture window on the real main window with its rendering context under
# Xvfb: a part file and its texture written by our own code and loaded as the
# user loads them.
add_executable(frm_texture_test ${CMAKE_CURRENT_LIST_DIR}/frm_texture_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_test_support.cpp)
target_link_libraries(frm_texture_test PRIVATE wv_startup wv_fixtures GTest::gtest)
gtest_discover_tests(frm_texture_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
