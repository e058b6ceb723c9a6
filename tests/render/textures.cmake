# Texture uploads need an X display and GL: run under Xvfb.
add_executable(texture_tests ${CMAKE_CURRENT_LIST_DIR}/textures_test.cpp ${CMAKE_CURRENT_LIST_DIR}/gl_test_main.cpp)
target_link_libraries(texture_tests PRIVATE wv_render wv_fixtures Qt6::Widgets GTest::gtest)
gtest_discover_tests(texture_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
