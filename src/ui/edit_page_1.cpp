// Page 1, "F1 - Model Info": the header of the edited part file and the choice
// of the part slot.

#include "ui/edit_page_controls.h"
#include "ui/edit_pages.h"

namespace wv {

using namespace edit_page;

// Rectangles are left, top, width and height in twips, 15 to a pixel: the radius caption's {120,
// 240, 615, 255} is 8, 16, 41 and 17 pixels. Captions sit one pixel lower than their boxes.
void EditPages::BuildPage1(Frame* page) {
  // The header holds the texture name in 14 characters.
  constexpr int kTextureNameLength = 14;

  lbl_1_radius = NewLabel(page, "lbl_1_radius", "Radius:", {120, 240, 615, 255});
  txt_1_radius = NewTextBox(page, "txt_1_radius", "", {1200, 225, 975, 285});
  lbl_1_texture = NewLabel(page, "lbl_1_texture", "Texture:", {120, 615, 615, 255});
  txt_1_texture = NewTextBox(page, "txt_1_texture", "", {840, 600, 1590, 285});
  // The limit holds for code as well as typing, because SetText cuts the text to MaxLength before
  // storing it.
  txt_1_texture->SetMaxLength(kTextureNameLength);
  lbl_1_numparts = NewLabel(page, "lbl_1_numparts", "# Parts:", {120, 975, 615, 255});
  txt_1_numparts = NewDisplayBox(page, "txt_1_numparts", "", {1200, 960, 975, 285});
  lbl_1_numelems = NewLabel(page, "lbl_1_numelems", "# Elements:", {120, 1335, 975, 255});
  txt_1_numelems = NewDisplayBox(page, "txt_1_numelems", "", {1200, 1320, 975, 285});
  lbl_1_numnodes = NewLabel(page, "lbl_1_numnodes", "# Nodes:", {120, 1695, 855, 255});
  txt_1_numnodes = NewDisplayBox(page, "txt_1_numnodes", "", {1200, 1680, 975, 285});

  lbl_1_3dz = NewLabel(page, "lbl_1_3dz", "Current 3DZ:", {120, 2280, 1935, 255});
  // The letters skip D and F, so a row cannot be turned into a letter by counting: row 4 is E.3DZ.
  cbo_1_3dz = NewComboBox(page, "cbo_1_3dz", {120, 2520, 2190, 315},
                          {"MAIN MODEL", "A.3DZ", "B.3DZ", "C.3DZ", "E.3DZ", "G.3DZ", "P.3DZ"});
  chk_this3dz = NewCheckBox(page, "chk_this3dz", "Only Show This 3DZ?", {120, 3000, 2190, 255});
}

}  // namespace wv
