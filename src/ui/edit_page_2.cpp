// Page 2, "F2 - Parts": the moving parts of the edited part file.

#include "ui/edit_page_controls.h"
#include "ui/edit_pages.h"

namespace wv {

using namespace edit_page;

void EditPages::BuildPage2(Frame* page) {
  constexpr int32_t kCoordinateLimit = 32767;

  lbl_2_part = NewLabel(page, "lbl_2_part", "Part #:", {120, 240, 855, 255});
  txt_2_part = NewDisplayBox(page, "txt_2_part", "0", {720, 225, 615, 285});
  // The fillers give it its real maximum (and disable it without moving parts).
  upd_2_part = NewUpDown(page, "upd_2_part", {1320, 225, 255, 285}, 0, 0, txt_2_part);

  lbl_2_code = NewLabel(page, "lbl_2_code", "Heading/Pitch/Roll:", {120, 840, 1455, 255});
  cbo_2_code = NewComboBox(page, "cbo_2_code", {600, 1080, 1575, 315}, {"0. Heading", "1. Pitch", "2. Roll"});
  lbl_2_num = NewLabel(page, "lbl_2_num", "Num:", {120, 1575, 855, 255});
  cbo_2_num = NewComboBox(page, "cbo_2_num", {600, 1560, 1230, 315}, {"0", "1", "2", "3", "4", "5", "6", "7"});

  // The first character of a row is the part's code and the third its number;
  // two rows stand for code 2, number 4.
  lbl_2_predef = NewBoldLabel(page, "lbl_2_predef", "Predef. Insert Code:", {120, 2055, 1935, 255});
  cbo_2_predef = NewComboBox(page, "cbo_2_predef", {120, 2280, 2310, 315},
                             {"-- NONE --", "2-0 Wing L.G. - No Fold", "2-1 Wing L.G. - Fold Left",
                              "2-2 Wing L.G. - Fold Right", "2-3 Same as 2-1", "2-4 Gear Rotates X-Axis",
                              "2-4 Left Eng. in Twins", "2-5 Right Eng. in Twins", "2-6 No.1 Eng. in 4-Engs",
                              "2-7 No.4 Eng. in 4-Engs", "1-1 Gear Retracts Rear", "1-2 Gear Retracts to Right",
                              "1-3 Same as 1-2"});

  lbl_2_x = NewLabel(page, "lbl_2_x", "X Pos:", {120, 2895, 855, 255});
  txt_2_x = NewTextBox(page, "txt_2_x", "", {720, 2880, 615, 285});
  upd_2_x = NewUpDown(page, "upd_2_x", {1320, 2880, 255, 285}, -kCoordinateLimit, kCoordinateLimit, txt_2_x);
  lbl_2_y = NewLabel(page, "lbl_2_y", "Y Pos:", {120, 3255, 855, 255});
  txt_2_y = NewTextBox(page, "txt_2_y", "", {720, 3240, 600, 285});
  upd_2_y = NewUpDown(page, "upd_2_y", {1320, 3240, 255, 285}, -kCoordinateLimit, kCoordinateLimit, txt_2_y);
  lbl_2_z = NewLabel(page, "lbl_2_z", "Z Pos:", {120, 3615, 855, 255});
  txt_2_z = NewTextBox(page, "txt_2_z", "", {720, 3600, 600, 285});
  upd_2_z = NewUpDown(page, "upd_2_z", {1320, 3600, 255, 285}, -kCoordinateLimit, kCoordinateLimit, txt_2_z);
}

}  // namespace wv
