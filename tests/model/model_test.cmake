wv_add_test(model_document_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/model_test.cpp ${CMAKE_CURRENT_LIST_DIR}/document_test_support.cpp
  LIBS wv_model)
