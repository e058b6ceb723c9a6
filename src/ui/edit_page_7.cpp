// Page 7, "F7 - 3-View Data": the project's dimensions, the corner of the
// reference images and the reference image of each view.

#include "toolkit/appearance.h"
#include "ui/edit_page_controls.h"
#include "ui/edit_pages.h"

namespace wv {

using namespace edit_page;

// The three dimension rows differ only in name, caption and height on the page, so one local
// function makes them and the members are then filled from its result. A member left out of that
// copying would stay null although its control is on the page.
void EditPages::BuildPage7(Frame* page) {
  const int32_t lightGrey = RGB(224, 224, 224);

  lbl_7_title = NewBoldLabel(page, "lbl_7_title", "3-View Data", {120, 240, 2295, 255});
  lbl_7_title->SetAlignment(Qt::AlignHCenter);

  // Each dimension as model units (set by code only), metres (typed; Enter
  // converts back to units) and feet and inches.
  struct DimensionRow {
    // The row only carries the pointers out of the function below; it has no initial values, so
    // all four must be set before it is returned.
    Label* caption;
    TextBox *units, *metres, *imperial;
  };
  // The word becomes part of the object names: "span" gives lbl_7_span, txt_7_span, txt_7_span_m
  // and txt_7_span_i, which match the members the controls are stored in.
  auto dimension = [&](const std::string& word, const char* caption, int captionTop, int boxTop) {
    DimensionRow row;
    row.caption = NewLabel(page, "lbl_7_" + word, caption, {120, captionTop, 855, 255});
    row.units = NewTextBox(page, "txt_7_" + word, "", {120, boxTop, 735, 285});
    // Locked like a display box, but with a fixed light grey instead of the system's button face,
    // which the feet and inches box gets.
    row.units->SetLocked(true);
    SetBackColor(row.units, lightGrey);
    row.metres = NewTextBox(page, "txt_7_" + word + "_m", "", {960, boxTop, 735, 285});
    row.imperial = NewDisplayBox(page, "txt_7_" + word + "_i", "", {1800, boxTop, 735, 285});
    return row;
  };
  const DimensionRow span = dimension("span", "Wingspan:", 495, 720);
  lbl_7_span = span.caption;
  txt_7_span = span.units;
  txt_7_span_m = span.metres;
  txt_7_span_i = span.imperial;
  const DimensionRow length = dimension("length", "Length:", 1080, 1320);
  lbl_7_length = length.caption;
  txt_7_length = length.units;
  txt_7_length_m = length.metres;
  txt_7_length_i = length.imperial;
  const DimensionRow height = dimension("height", "Height:", 1680, 1920);
  lbl_7_height = height.caption;
  txt_7_height = height.units;
  txt_7_height_m = height.metres;
  txt_7_height_i = height.imperial;
  lbl_7_note = NewLabel(page, "lbl_7_note", "(Note: Height Include Gear)", {120, 2280, 2415, 255});
  cmd_7_frommodel = NewButton(page, "cmd_7_frommodel", "Get Dimensions from Model", {120, 2520, 2415, 375});

  // The array's indices are given by hand and follow the lines from the top down: 0 at 3000 twips,
  // 1 at 4200.
  lin_7.Add(0, NewLine(page, 120, 3000, 2520, 3000));

  // The corner of the reference images.
  lbl_7_minx = NewLabel(page, "lbl_7_minx", "Min. X:", {120, 3120, 975, 255});
  txt_7_minx = NewTextBox(page, "txt_7_minx", "", {720, 3105, 735, 285});
  lbl_7_miny = NewLabel(page, "lbl_7_miny", "Min. Y:", {120, 3495, 975, 255});
  txt_7_miny = NewTextBox(page, "txt_7_miny", "", {720, 3480, 735, 285});
  lbl_7_maxz = NewLabel(page, "lbl_7_maxz", "Max Z:", {120, 3855, 975, 255});
  txt_7_maxz = NewTextBox(page, "txt_7_maxz", "", {720, 3840, 735, 285});
  // The button stands beside all three rows: it spans 3120 to 4095 twips, the boxes 3105 to 4125.
  cmd_7_minimums = NewWrappedButton(page, "cmd_7_minimums", "Get From Model", {1560, 3120, 975, 975});

  lin_7.Add(1, NewLine(page, 120, 4200, 2520, 4200));

  // The reference image of each view.
  cbo_7_view = NewComboBox(page, "cbo_7_view", {120, 4320, 2415, 315}, {"Left View", "Top View", "Front View"});
  txt_7_viewname = NewTextBox(page, "txt_7_viewname", "", {120, 4800, 2175, 285});
  // The name can't be typed over, yet the box keeps a text box's usual background.
  txt_7_viewname->SetLocked(true);
  cmd_7_select = NewButton(page, "cmd_7_select", "...", {2280, 4800, 255, 300});
  SetFont(cmd_7_select, 9.75, false);
  cmd_7_createproject = NewButton(page, "cmd_7_createproject", "Create Project...", {120, 5160, 2415, 375});
}

}  // namespace wv
