# The rendering context needs an X display and GL: run under Xvfb.
add_executable(context_tests ${CMAKE_CURRENT_LIST_DIR}/context_test.cpp ${CMAKE_CURRENT_LIST_DIR}/gl_test_main.cpp)
target_link_libraries(context_tests PRIVATE wv_render Qt6::Widgets GTest::gtest)
gtest_discover_tests(context_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
