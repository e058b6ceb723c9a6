wv_add_test(record_check_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/record_check_test.cpp
  LIBS wv_model wv_fixtures)
