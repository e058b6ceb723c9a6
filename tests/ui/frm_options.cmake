# The options window on the real main window with its rendering context under
# Xvfb; the colour dialog is answered by a hook, the settings file goes to the
# run's temporary XDG folder.
add_executable(frm_options_test ${CMAKE_CURRENT_LIST_DIR}/frm_options_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_test_support.cpp)
target_link_libraries(frm_options_test PRIVATE wv_startup wv_fixtures GTest::gtest)
gtest_discover_tests(frm_options_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
