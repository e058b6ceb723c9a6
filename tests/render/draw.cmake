# The drawing and rendering-sequence tests draw into a real GL window (under
# Xvfb with Mesa's software renderer) and read the pixels back.
wv_add_test(draw_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/draw_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/draw_face_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/draw_sequence_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/draw_model_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/draw_order_test.cpp
  LIBS wv_render wv_fixtures wv_model wv_base Qt6::Gui)

# Picking runs the program's selection pass on the real rendering context of
# a 3D-view host under Xvfb.
add_executable(picking_tests ${CMAKE_CURRENT_LIST_DIR}/picking_test.cpp ${CMAKE_CURRENT_LIST_DIR}/draw_test_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_test_main.cpp)
target_link_libraries(picking_tests PRIVATE wv_render wv_model wv_base Qt6::Widgets GTest::gtest)
gtest_discover_tests(picking_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
