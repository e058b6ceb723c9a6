// Page 3, "F3 - Elements": the selected face, its corners and its element's
// splitting plane.

#include "toolkit/appearance.h"
#include "ui/edit_page_controls.h"
#include "ui/edit_pages.h"

namespace wv {

using namespace edit_page;

namespace {

// Left edges of the grid's columns, shared by the column captions, the
// relative movers and the row boxes.
constexpr int kColumnX = 1425;
// The coordinate columns are 600 twips apart and 495 wide, which leaves 105 twips, or 7 pixels,
// between boxes.
constexpr int kColumnY = 2025;
constexpr int kColumnZ = 2625;
// The step from Z is 720 instead of 600, making room for the dividing line at 3225 between the
// coordinate and map columns.
constexpr int kColumnXMap = 3345;
constexpr int kColumnYMap = 3945;
constexpr int kColumnWidth = 495;

constexpr int kFirstRowTop = 2460;
// Row r starts at 2460 + 360 * r. Twelve rows fit, the last one ending at 6705; a thirteenth would
// start at 6780, right on the section line above the node operations.
constexpr int kRowPitch = 360;

// Plane normals are fixed point with 16384 = 1.0.
constexpr int32_t kNormalLimit = 16384;
// The movers count freely both ways; each step is a relative nudge.
constexpr int32_t kMoverLimit = 65535;

}  // namespace

// Creates the page's controls and stores them in members for the rest of the class. A text box has
// to be created before its up-down, which takes it as its buddy. Positions are in twips, so moving
// a section means moving its line in sectionTops as well.
void EditPages::BuildPage3(Frame* page) {
  // Section lines across the page, from the top down, and the short line
  // between the coordinate and map captions.
  const int sectionTops[] = {660, 1500, 2340, 6780, 7600, 8460, 8940};
  // The count 7 is written out and must match the number of entries in sectionTops.
  for (int i = 0; i < 7; ++i) lin_3.Add(i, NewLine(page, 225, sectionTops[i], 4545, sectionTops[i]));
  lin_3_columns = NewLine(page, 3225, 1620, 3225, 2220);

  // Selection of the face.
  lbl_3_elem = NewLabel(page, "lbl_3_elem", "Element #:", {225, 300, 930, 195});
  txt_3_elem = NewTextBox(page, "txt_3_elem", "0", {1185, 240, 705, 315});
  // The arrows go on from a typed number within the range: typing 7 and stepping up gives 8. A
  // typed 40 lies outside 0 to 10, so the step starts from the last value instead.
  upd_3_elem = NewUpDown(page, "upd_3_elem", {1905, 240, 255, 315}, 0, 10, txt_3_elem);
  lbl_3_pb = NewLabel(page, "lbl_3_pb", "Piggyback #:", {2265, 300, 1140, 195});
  txt_3_pb = NewDisplayBox(page, "txt_3_pb", "0", {3465, 240, 705, 315});
  upd_3_pb = NewUpDown(page, "upd_3_pb", {4200, 240, 255, 315}, 0, 10, txt_3_pb);

  // Type, action code and flag.
  lbl_3_type = NewLabel(page, "lbl_3_type", "Type:", {225, 750, 615, 255});
  // Type equals row + 1 for the first six rows only; row 6 is type 255, so converting between row
  // and type needs a special case there.
  cbo_3_type = NewComboBox(page, "cbo_3_type", {825, 720, 1935, 315},
                           {"1 - Coloured Line", "2 - Hardpoint", "3 - Coloured Poly", "4 - Gouraud Poly",
                            "5 - Textured Poly", "6 - Transparent Poly", "255 - NULL"});
  lbl_3_action = NewLabel(page, "lbl_3_action", "Code:", {225, 1110, 615, 255});
  // Row = action code - 139; row 0 is code 0.
  cbo_3_action = NewComboBox(page, "cbo_3_action", {825, 1080, 1935, 315},
                             {"0 - NONE", "140 - Engine 4", "141 - Engine 1", "142 - Engine 3", "143 - Engine 2",
                              "144 - ?\?\?", "145 - LG (Tailwheels)", "146 - Pilot Picture", "147 - V1 Engine Panels",
                              "148 - Left Wing Damage", "149 - Right Wing Damage", "150 - Right Elevator (?\?\?)",
                              "151 - Left LG", "152 - Right LG", "153 - Nose Art"});
  lbl_3_flag = NewLabel(page, "lbl_3_flag", "Flag:", {2865, 1110, 495, 255});
  txt_3_flag = NewTextBox(page, "txt_3_flag", "0", {3360, 1095, 540, 285});
  upd_3_flag = NewUpDown(page, "upd_3_flag", {3960, 1080, 255, 285}, 0, 17, txt_3_flag);

  // Captions of the node grid and its movers.
  lbl_3_select = NewLabel(page, "lbl_3_select", "Select", {120, 1545, 450, 195});
  lbl_3_lock = NewLabel(page, "lbl_3_lock", "LOCK", {660, 1560, 420, 195});
  chk_3_lock = NewCheckBox(page, "chk_3_lock", "", {750, 1755, 255, 255});
  lbl_3_all = NewLabel(page, "lbl_3_all", "All", {270, 1740, 165, 195});
  chk_3_all = NewCheckBox(page, "chk_3_all", "", {225, 1980, 255, 255});
  lbl_3_node = NewLabel(page, "lbl_3_node", "Node", {585, 1980, 585, 240});
  SetFont(lbl_3_node, 9.75, true);
  // Fitted after the font is set, since bold 9.75 type changes the width the caption needs.
  FitOneLineCaption(lbl_3_node);
  lbl_3_node->SetForeColor(RGB(0, 128, 0));

  lbl_3_x = NewLabel(page, "lbl_3_x", "X", {1590, 1620, 150, 195});
  lbl_3_length = NewLabel(page, "lbl_3_length", "Length", {kColumnX, 1740, 495, 195});
  lbl_3_y = NewLabel(page, "lbl_3_y", "Y", {2190, 1620, 150, 195});
  // "Span" is narrower than its column, so it starts at 2085 rather than at kColumnY. That centres
  // it at 2272, the middle of the 495-wide column.
  lbl_3_span = NewLabel(page, "lbl_3_span", "Span", {2085, 1740, 375, 195});
  lbl_3_z = NewLabel(page, "lbl_3_z", "Z", {2790, 1620, 150, 195});
  lbl_3_height = NewLabel(page, "lbl_3_height", "Height", {kColumnZ, 1740, 465, 195});
  // The letters' boxes are only 150 wide and placed by hand over the column middles; centring the
  // text keeps each letter there whatever its width.
  for (Label* letter : {lbl_3_x, lbl_3_y, lbl_3_z}) letter->SetAlignment(Qt::AlignHCenter);
  lbl_xmap = NewLabel(page, "lbl_xmap", "X Map", {kColumnXMap, 1740, 465, 195});
  lbl_ymap = NewLabel(page, "lbl_ymap", "Y Map", {kColumnYMap, 1740, 465, 195});

  // A mover has no buddy box, so its count is not shown. Each is as wide as its column and sits
  // right above the row boxes. At either limit UpDown clamps the count and raises no onChange, so
  // a further click that way does nothing.
  auto mover = [page](const char* name, int left) {
    return NewSideUpDown(page, name, {left, 1980, kColumnWidth, 255}, -kMoverLimit, kMoverLimit);
  };
  upd_3_x = mover("upd_3_x", kColumnX);
  upd_3_y = mover("upd_3_y", kColumnY);
  upd_3_z = mover("upd_3_z", kColumnZ);
  upd_3_xmap = mover("upd_3_xmap", kColumnXMap);
  upd_3_ymap = mover("upd_3_ymap", kColumnYMap);

  // The rows are built separately because they fill control arrays, while the controls here are
  // single members.
  BuildPage3NodeGrid(page);

  // Operations on the face's corner list and on the element.
  lbl_3_nodeops = NewBoldLabel(page, "lbl_3_nodeops", "Node Operations:", {240, 6840, 1575, 255});
  cmd_3_moveup = NewButton(page, "cmd_3_moveup", "MOVE UP", {225, 7140, 975, 375});
  cmd_3_movedown = NewButton(page, "cmd_3_movedown", "MOVE DN", {1320, 7140, 975, 375});
  cmd_3_add = NewButton(page, "cmd_3_add", "ADD", {2505, 7140, 975, 375});
  cmd_3_delete = NewButton(page, "cmd_3_delete", "DELETE", {3585, 7140, 975, 375});
  lbl_3_elemops = NewBoldLabel(page, "lbl_3_elemops", "Element Operations:", {255, 7680, 1800, 255});
  // These four buttons are 495 twips tall, 33 pixels against 25 for the row above, to give their
  // longer captions a second line.
  cmd_3_newelem = NewWrappedButton(page, "cmd_3_newelem", "Duplicate -> New Elem", {240, 7920, 975, 495});
  cmd_3_newpb = NewWrappedButton(page, "cmd_3_newpb", "Duplicate -> Piggyback", {1335, 7920, 975, 495});
  cmd_3_delelem = NewWrappedButton(page, "cmd_3_delelem", "Delete Entire Elem", {2520, 7920, 975, 495});
  cmd_3_delpb = NewWrappedButton(page, "cmd_3_delpb", "Delete This Piggyback", {3600, 7920, 975, 495});

  // Attributes of the face; the captions follow its type.
  lbl_att1 = NewLabel(page, "lbl_att1", "Attrib. 1:", {225, 8595, 855, 255});
  txt_3_att1 = NewTextBox(page, "txt_3_att1", "0", {1080, 8580, 555, 285});
  // Both attributes step through 0 to 255, the range of one unsigned byte.
  upd_3_att1 = NewUpDown(page, "upd_3_att1", {1680, 8580, 255, 285}, 0, 255, txt_3_att1);
  lbl_att2 = NewLabel(page, "lbl_att2", "Attrib. 2:", {2025, 8595, 855, 255});
  txt_3_att2 = NewTextBox(page, "txt_3_att2", "0", {2880, 8580, 570, 285});
  upd_3_att2 = NewUpDown(page, "upd_3_att2", {3480, 8580, 255, 285}, 0, 255, txt_3_att2);

  // The element's splitting plane.
  lbl_3_normals = NewLabel(page, "lbl_3_normals", "NORMALS", {225, 9060, 975, 255});
  lbl_3_nrm_x = NewLabel(page, "lbl_3_nrm_x", "X:", {225, 9315, 855, 255});
  lbl_3_nrm_y = NewLabel(page, "lbl_3_nrm_y", "Y:", {225, 9675, 855, 255});
  lbl_3_nrm_z = NewLabel(page, "lbl_3_nrm_z", "Z:", {225, 10035, 855, 255});
  txt_3_nrm_x = NewTextBox(page, "txt_3_nrm_x", "0", {465, 9300, 1140, 285});
  // The limits run from -1.0 to 1.0 in fixed point, so 8192 stands for 0.5. They bind the arrows
  // only: the text box itself accepts a larger typed number, and whoever reads it must check the
  // range.
  upd_3_nrm_x = NewUpDown(page, "upd_3_nrm_x", {1620, 9300, 255, 285}, -kNormalLimit, kNormalLimit, txt_3_nrm_x);
  txt_3_nrm_y = NewTextBox(page, "txt_3_nrm_y", "0", {465, 9660, 1140, 285});
  upd_3_nrm_y = NewUpDown(page, "upd_3_nrm_y", {1620, 9660, 255, 285}, -kNormalLimit, kNormalLimit, txt_3_nrm_y);
  txt_3_nrm_z = NewTextBox(page, "txt_3_nrm_z", "0", {465, 10020, 1140, 285});
  upd_3_nrm_z = NewUpDown(page, "upd_3_nrm_z", {1620, 10020, 255, 285}, -kNormalLimit, kNormalLimit, txt_3_nrm_z);
  lbl_3_nrm_d = NewLabel(page, "lbl_3_nrm_d", "D:", {2265, 9315, 855, 255});
  txt_3_nrm_d = NewTextBox(page, "txt_3_nrm_d", "0", {2505, 9300, 1140, 285});
  // The range is symmetric and leaves out -2147483648. Stepping up from 2147483647 cannot
  // overflow, because UpDown adds in 64 bits and clamps before storing.
  upd_3_nrm_d = NewUpDown(page, "upd_3_nrm_d", {3675, 9300, 255, 285}, -2147483647, 2147483647, txt_3_nrm_d);
  lbl_3_nrm_b = NewLabel(page, "lbl_3_nrm_b", "F:", {2265, 9675, 255, 255});
  // The page captions this field F, while the code calls it b.
  txt_3_nrm_b = NewTextBox(page, "txt_3_nrm_b", "0", {2505, 9660, 1140, 285});
  // The plane's B is a 16-bit field.
  upd_3_nrm_b = NewUpDown(page, "upd_3_nrm_b", {3675, 9660, 255, 285}, -32768, 32767, txt_3_nrm_b);
  cmd_3_nrm_recalc = NewButton(page, "cmd_3_nrm_recalc", "RECALCULATE", {2265, 10020, 1695, 285});

  // Behind everything: orange under the coordinate columns, green under the
  // map columns.
  shp_3_xyz = NewRectangle(page, RGB(255, 192, 128), {1305, 1620, 1935, 5175});
  shp_3_map = NewRectangle(page, RGB(0, 192, 0), {3225, 1620, 1320, 5175});
}

// Builds kNodeRows identical rows, then the scroll bar that moves the face's corner list through
// them. Row r of every column is stored under index r, so one index leads to all the controls of a
// row.
void EditPages::BuildPage3NodeGrid(Frame* page) {
  for (int r = 0; r < kNodeRows; ++r) {
    // Row 3, for example, starts at 2460 + 3 * 360 = 3540.
    const int top = kFirstRowTop + kRowPitch * r;
    auto* select = NewCheckBox(page, Indexed("chk_3_select", r), "", {225, top, 255, 255});
    // The box ends at 1080 and its arrows start at 1065, so the two overlap by a pixel and look
    // joined.
    auto* node = NewTextBox(page, Indexed("txt_3_node", r), "", {585, top, 495, 285});
    SetBackColor(node, RGB(255, 255, 255));
    // Its maximum follows the node count once a model is shown.
    auto* nodeUpDown = NewUpDown(page, Indexed("upd_3_node", r), {1065, top, 255, 285}, 0, 10, node);
    auto* x = NewTextBox(page, Indexed("txt_3_x", r), "", {kColumnX, top, kColumnWidth, 285});
    auto* y = NewTextBox(page, Indexed("txt_3_y", r), "", {kColumnY, top, kColumnWidth, 285});
    auto* z = NewTextBox(page, Indexed("txt_3_z", r), "", {kColumnZ, top, kColumnWidth, 285});
    auto* xmap = NewTextBox(page, Indexed("txt_3_xmap", r), "", {kColumnXMap, top, kColumnWidth, 285});
    auto* ymap = NewTextBox(page, Indexed("txt_3_ymap", r), "", {kColumnYMap, top, kColumnWidth, 285});
    // Rows come alive when a face with that many corners is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{select, node, nodeUpDown, x, y, z, xmap, ymap})
      w->setEnabled(false);

    // All eight arrays must receive the same r; a mismatch would pair one row's node with another
    // row's coordinates.
    chk_3_select.Add(r, select);
    txt_3_node.Add(r, node);
    upd_3_node.Add(r, nodeUpDown);
    txt_3_x.Add(r, x);
    txt_3_y.Add(r, y);
    txt_3_z.Add(r, z);
    txt_3_xmap.Add(r, xmap);
    txt_3_ymap.Add(r, ymap);
  }

  // The corner position shown in row 0; a page of the bar is the grid's rows.
  vsc_3_nodeoffset = NewVScrollBar(page, "vsc_3_nodeoffset", {4665, 2340, 255, 4455});
  vsc_3_nodeoffset->SetMin(0);
  vsc_3_nodeoffset->SetMax(1);
  vsc_3_nodeoffset->SetSmallChange(1);
  // A page step equals the number of rows, so paging from offset 0 leads to the first corner that
  // was not visible, as far as the maximum allows.
  vsc_3_nodeoffset->SetLargeChange(kNodeRows);
  // Starts at "0" to match the bar's minimum. Its left edge at 4440 is exactly where the Y Map
  // column ends, so widening that column would run into it.
  lbl_offset = NewBoldLabel(page, "lbl_offset", "0", {4440, 2520, 120, 195});
  lbl_offset->SetBackColor(RGB(255, 255, 255));
}

}  // namespace wv
