/*
 * Picks the starting colour, asks the installed hook or else Qt's dialog, and stores the answer
 * only when there is one.
 */
#include "toolkit/colour_dialog.h"

#include <utility>

#include <QColorDialog>

#include "toolkit/appearance.h"

namespace wv {

namespace {
ColourDialogHook& Hook() {
  static ColourDialogHook hook;
  return hook;
}
}  // namespace

ColourDialogHook SetColourDialogHook(ColourDialogHook hook) { return std::exchange(Hook(), std::move(hook)); }

bool ColourDialog::ShowColor() {
  int32_t start = (flags_ & kColourFlagStartFromColour) ? colour_ : 0;
  std::optional<int32_t> chosen;
  if (Hook()) {
    chosen = Hook()(start);
  } else {
    QColor c = QColorDialog::getColor(ToQColor(start), parent_);
    if (c.isValid()) chosen = ColourValue(c);
  }
  if (!chosen) return false;
  // Only the three colour bytes are kept: a hook's 0x010000FF is stored as 0x0000FF.
  colour_ = *chosen & 0xFFFFFF;
  return true;
}

}  // namespace wv
