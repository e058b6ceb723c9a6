# The editor itself, driven like a person drives it: xdotool types into the
# real window under the suite's Xvfb display, and the files on disk are
# checked afterwards. It runs alone, since keys go to whichever window has
# the focus.
add_executable(e2e_read_3dz ${CMAKE_CURRENT_LIST_DIR}/e2e_read_3dz.cpp)
target_link_libraries(e2e_read_3dz PRIVATE wv_model wv_fixtures)

add_test(NAME wirevane_e2e_load_view_save_exit
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/e2e_load_view_save_exit.sh
          $<TARGET_FILE:wirevane> $<TARGET_FILE:make_sample> $<TARGET_FILE:e2e_read_3dz>)
set_tests_properties(wirevane_e2e_load_view_save_exit PROPERTIES
  TIMEOUT 120 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)

add_test(NAME wirevane_e2e_options_save_in_place
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/e2e_options_save_in_place.sh
          $<TARGET_FILE:wirevane> $<TARGET_FILE:make_sample> $<TARGET_FILE:e2e_read_3dz>)
set_tests_properties(wirevane_e2e_options_save_in_place PROPERTIES
  TIMEOUT 120 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)

# A face picked with the mouse, shown on the Elements page and dragged with
# the Move tool, then saved; the file is checked byte by byte.
add_executable(e2e_pick_check ${CMAKE_CURRENT_LIST_DIR}/e2e_pick_check.cpp)
target_link_libraries(e2e_pick_check PRIVATE wv_model)
add_executable(e2e_clipboard ${CMAKE_CURRENT_LIST_DIR}/e2e_clipboard.cpp)
target_link_libraries(e2e_clipboard PRIVATE Qt6::Gui)

add_test(NAME wirevane_e2e_pick_move_save
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/e2e_pick_move_save.sh
          $<TARGET_FILE:wirevane> $<TARGET_FILE:make_sample> $<TARGET_FILE:e2e_pick_check>
          $<TARGET_FILE:e2e_clipboard>)
set_tests_properties(wirevane_e2e_pick_move_save PROPERTIES
  TIMEOUT 120 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
