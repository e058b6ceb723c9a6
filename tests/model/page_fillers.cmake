# The page fillers against a recording panel; the records come from the
# editing tests' builders.
wv_add_test(page_fillers_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/page_fillers_test.cpp ${CMAKE_SOURCE_DIR}/tests/edit/edit_test_support.cpp
  LIBS wv_model)
