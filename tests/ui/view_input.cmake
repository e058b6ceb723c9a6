# The 3D view's keys, drags and picks on the real main window with its
# rendering context under Xvfb; the picks once more on a screen scaled by 2.
add_executable(view_input_tests ${CMAKE_CURRENT_LIST_DIR}/view_input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_test_support.cpp ${CMAKE_CURRENT_LIST_DIR}/../render/draw_test_support.cpp)
target_include_directories(view_input_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../render)
target_link_libraries(view_input_tests PRIVATE wv_startup GTest::gtest)
gtest_discover_tests(view_input_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

add_test(NAME view_input_scale_factor_2
  COMMAND view_input_tests --gtest_filter=*ScaledScreen*:*AClickInThePickTool*:*GizmosYHandle*)
set_tests_properties(view_input_scale_factor_2 PROPERTIES TIMEOUT 120 ENVIRONMENT QT_SCALE_FACTOR=2)
