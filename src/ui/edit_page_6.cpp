// Page 6, "F6 - Notepad": the project's free notes.

#include "toolkit/appearance.h"
#include "ui/edit_page_controls.h"
#include "ui/edit_pages.h"

namespace wv {

using namespace edit_page;

void EditPages::BuildPage6(Frame* page) {
  lbl_6_notepad = NewBoldLabel(page, "lbl_6_notepad", "NOTEPAD", {120, 240, 3735, 255});
  lbl_6_notepad->SetAlignment(Qt::AlignHCenter);
  // The window's layout sets its height from the window's.
  txt_notepad = new TextBox(page, true);
  txt_notepad->setObjectName("txt_notepad");
  PlaceTwips(txt_notepad, 120, 480, 3735, 5655);
}

}  // namespace wv
