// Page 4, "F4 - Nodes": the selected node and the node maintenance buttons.

#include "ui/edit_page_controls.h"
#include "ui/edit_pages.h"

namespace wv {

using namespace edit_page;

// Each text box is made before the up-down that takes it as buddy, because the pointer is handed
// over at that call; in the other order the up-down would get a null buddy.
void EditPages::BuildPage4(Frame* page) {
  constexpr int32_t kCoordinateLimit = 32767;

  lbl_4_node = NewLabel(page, "lbl_4_node", "Node #:", {120, 240, 855, 255});
  txt_4_node = NewDisplayBox(page, "txt_4_node", "0", {960, 225, 570, 285});
  // The range 0 to 0 leaves no value but 0, so the arrows need a wider range before they can step.
  // The box starts at "0" to match.
  upd_4_node = NewUpDown(page, "upd_4_node", {1560, 225, 255, 285}, 0, 0, txt_4_node);

  lbl_4_x = NewLabel(page, "lbl_4_x", "X:", {120, 750, 855, 255});
  // The label's box runs to 120 + 855 = 975 twips, past this box's left edge at 480. Qt stacks
  // later siblings in front, so the label has to come first or it would lie over the box.
  txt_4_x = NewTextBox(page, "txt_4_x", "", {480, 735, 615, 285});
  upd_4_x = NewUpDown(page, "upd_4_x", {1080, 735, 255, 285}, -kCoordinateLimit, kCoordinateLimit, txt_4_x);
  lbl_4_y = NewLabel(page, "lbl_4_y", "Y:", {120, 1095, 855, 255});
  txt_4_y = NewTextBox(page, "txt_4_y", "", {480, 1080, 615, 285});
  upd_4_y = NewUpDown(page, "upd_4_y", {1080, 1080, 255, 285}, -kCoordinateLimit, kCoordinateLimit, txt_4_y);
  lbl_4_z = NewLabel(page, "lbl_4_z", "Z:", {120, 1455, 855, 255});
  txt_4_z = NewTextBox(page, "txt_4_z", "", {480, 1440, 615, 285});
  upd_4_z = NewUpDown(page, "upd_4_z", {1080, 1440, 255, 285}, -kCoordinateLimit, kCoordinateLimit, txt_4_z);

  // The node's part: 1-based, 0 = the fixed body.
  lbl_4_b = NewLabel(page, "lbl_4_b", "Parent Body:", {120, 1920, 1215, 255});
  txt_4_b = NewTextBox(page, "txt_4_b", "", {480, 2160, 615, 285});
  upd_4_b = NewUpDown(page, "upd_4_b", {1080, 2160, 255, 285}, 0, 255, txt_4_b);

  cmd_4_add = NewButton(page, "cmd_4_add", "Add New Node", {120, 2520, 1935, 375});
  cmd_4_zero = NewButton(page, "cmd_4_zero", "Set Unused Nodes to 0", {120, 3000, 1935, 375});
  cmd_3_unused = NewButton(page, "cmd_3_unused", "Delete Unused Nodes", {120, 3480, 1935, 375});
}

}  // namespace wv
