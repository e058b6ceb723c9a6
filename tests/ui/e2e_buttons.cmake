# The edit pages' buttons driven like a person drives them: the propeller of
# the sample aircraft chosen in "Current 3DZ" and shown alone, a face
# duplicated, an element deleted, nodes added and the unused ones deleted,
# saved; then Create Project and Project > Save Project. The saved file and
# the project are checked afterwards. It runs alone, since keys go to
# whichever window has the focus.
add_executable(e2e_buttons_check ${CMAKE_CURRENT_LIST_DIR}/e2e_buttons_check.cpp)
target_link_libraries(e2e_buttons_check PRIVATE wv_edit wv_fixtures)

add_test(NAME wirevane_e2e_buttons_project
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/e2e_buttons_project.sh
          $<TARGET_FILE:wirevane> $<TARGET_FILE:make_sample> $<TARGET_FILE:e2e_buttons_check>)
set_tests_properties(wirevane_e2e_buttons_project PROPERTIES
  TIMEOUT 120 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
