# The texture window's painter, on a recording box: no display needed.
wv_add_test(texture_map_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/texture_map_test.cpp
  LIBS wv_render)
