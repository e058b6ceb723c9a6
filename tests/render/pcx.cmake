# The PCX reader needs no display: pictures are plain QImages. Fixtures come
# from hand-built bytes and from our encoder (wv_fixtures).
wv_add_test(pcx_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/pcx_test.cpp ${CMAKE_CURRENT_LIST_DIR}/pcx_encoded_test.cpp
  LIBS wv_render wv_fixtures)
