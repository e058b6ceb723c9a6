// Page 5, "F5 - Centre Mover": moving every node of the part file, rescaling
// it, and its span and length.

#include "toolkit/appearance.h"
#include "ui/edit_page_controls.h"
#include "ui/edit_pages.h"

namespace wv {

using namespace edit_page;

// Only the starting state is set here: the three offsets at 0 and the scale at 100 percent, values
// that stand for no move and no change of size.
void EditPages::BuildPage5(Frame* page) {
  constexpr int32_t kCoordinateLimit = 32767;

  lbl_5_centre = NewBoldLabel(page, "lbl_5_centre", "Change Centre Position", {120, 240, 2295, 255});
  // NewBoldLabel may already have widened the label to the right, so the caption is centred in the
  // final box, not always in the designed 2295 twips.
  lbl_5_centre->SetAlignment(Qt::AlignHCenter);
  lbl_5_x = NewLabel(page, "lbl_5_x", "X (Length):", {120, 510, 855, 255});
  txt_5_x = NewTextBox(page, "txt_5_x", "0", {960, 495, 615, 285});
  upd_5_x = NewUpDown(page, "upd_5_x", {1560, 495, 255, 285}, -kCoordinateLimit, kCoordinateLimit, txt_5_x);
  lbl_5_y = NewLabel(page, "lbl_5_y", "Y (Span):", {120, 855, 855, 255});
  txt_5_y = NewTextBox(page, "txt_5_y", "0", {960, 840, 600, 285});
  upd_5_y = NewUpDown(page, "upd_5_y", {1560, 840, 255, 285}, -kCoordinateLimit, kCoordinateLimit, txt_5_y);
  lbl_5_z = NewLabel(page, "lbl_5_z", "Z (Height):", {120, 1215, 855, 255});
  txt_5_z = NewTextBox(page, "txt_5_z", "0", {960, 1200, 615, 285});
  upd_5_z = NewUpDown(page, "upd_5_z", {1560, 1200, 255, 285}, -kCoordinateLimit, kCoordinateLimit, txt_5_z);
  cmd_5_apply = NewButton(page, "cmd_5_apply", "APPLY", {120, 1560, 1095, 375});
  cmd_5_undo = NewButton(page, "cmd_5_undo", "UNDO", {1320, 1560, 1095, 375});

  // NewLine takes two end points, not a left, top, width and height: this one runs from x 120 to x
  // 2400 at height 2040, between the buttons ending at 1560 + 375 = 1935 and the caption at 2160.
  lin_5 = NewLine(page, 120, 2040, 2400, 2040);

  lbl_5_scale = NewBoldLabel(page, "lbl_5_scale", "Scale (%)", {120, 2160, 2370, 195});
  lbl_5_scale->SetAlignment(Qt::AlignHCenter);
  txt_5_scale = NewTextBox(page, "txt_5_scale", "100", {240, 2445, 840, 285});
  cmd_5_scale = NewButton(page, "cmd_5_scale", "APPLY", {1200, 2400, 1095, 375});
  // The braced list copies the three pointers when the loop starts, so it must stay below the
  // lines that make the buttons.
  for (Button* b : {cmd_5_apply, cmd_5_undo, cmd_5_scale}) SetBold(b, true);

  // Span and length in model units and in metres.
  lbl_5_span = NewLabel(page, "lbl_5_span", "Wingspan:", {240, 2880, 855, 255});
  // These four boxes are locked and start empty; the figures come from code, not from typing.
  txt_5_span = NewDisplayBox(page, "txt_5_span", "", {1080, 2865, 735, 285});
  txt_5_realspan = NewDisplayBox(page, "txt_5_realspan", "", {1080, 3240, 735, 285});
  lbl_5_length = NewLabel(page, "lbl_5_length", "Length:", {240, 3615, 855, 255});
  txt_5_length = NewDisplayBox(page, "txt_5_length", "", {1080, 3600, 735, 285});
  txt_5_reallength = NewDisplayBox(page, "txt_5_reallength", "", {1080, 3960, 735, 285});
}

}  // namespace wv
