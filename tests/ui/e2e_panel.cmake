# The edit panel driven like a person drives it: xdotool picks a face of the
# sample aircraft, types, steps and chooses on the Elements page and saves;
# the saved file must hold exactly those edits, byte for byte. It runs alone,
# since keys go to whichever window has the focus.
add_executable(e2e_panel_check ${CMAKE_CURRENT_LIST_DIR}/e2e_panel_check.cpp)
target_link_libraries(e2e_panel_check PRIVATE wv_edit wv_fixtures)

add_test(NAME wirevane_e2e_panel_edit_save
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/e2e_panel_edit_save.sh
          $<TARGET_FILE:wirevane> $<TARGET_FILE:make_sample> $<TARGET_FILE:e2e_panel_check>)
set_tests_properties(wirevane_e2e_panel_edit_save PROPERTIES
  TIMEOUT 120 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
