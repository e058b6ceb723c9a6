wv_add_test(mod_3dz_io_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/mod_3dz_reader_test.cpp ${CMAKE_CURRENT_LIST_DIR}/mod_3dz_writer_test.cpp
  LIBS wv_model)
