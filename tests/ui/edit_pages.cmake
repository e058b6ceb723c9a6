# The edit panel's pages need only the control layer, so their test builds the
# page sources itself rather than the whole main window.
file(GLOB WV_EDIT_PAGE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/ui/edit_page*.cpp)
add_executable(edit_pages_test ${CMAKE_CURRENT_LIST_DIR}/edit_pages_test.cpp ${WV_EDIT_PAGE_SOURCES})
target_link_libraries(edit_pages_test PRIVATE wv_toolkit wv_base Qt6::Widgets GTest::gtest)
gtest_discover_tests(edit_pages_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
