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
