// The edit panel's handlers: typed values committed with Enter, the
// up-downs (absolute, selectors, node rows, relative movers, centre movers),
// the node-row scroll bar, and the lists and check boxes that store or
// decide what the Elements page enables.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "base/failure.h"
#include "base/message_box.h"
#include "base/numeric.h"
#include "base/text.h"
#include "edit/update_field.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "model/page_fill.h"
#include "model/page_fillers.h"
#include "toolkit/key_codes.h"
#include "ui/frm_main.h"

namespace wv {

namespace {

constexpr const char* kMsgNotNumerical = "Invalid Character in Value.  Must be numerical";
constexpr const char* kMsgNotAlphabetical = "Invalid Character in Value.  Must be alphabetical";
// A text of digits and minus signs that is no number ("-", "1-2", "--3").
constexpr const char* kMsgNotANumber = "Invalid Value.  Must be a whole number, with a minus sign only in front";

// Node coordinates as the grid's boxes take them.
constexpr int32_t kCoordinateMin = -32767;
constexpr int32_t kCoordinateMax = 32767;
// Map values and corner node numbers are bytes.
constexpr int32_t kByteMax = 255;

// The one guard of the storing handlers: a page fill raises them through its
// own settings, and they must store nothing then.
std::function<void()> Storing(std::function<void()> handler) {
  return [handler = std::move(handler)] {
    if (!PageFill::Underway()) handler();
  };
}

// The text of digits with at most a minus sign in front: a number the clamp
// can compare.
bool IsWholeNumberText(const std::string& text) {
  size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

bool IsEnter(int keyCode) { return keyCode == kKeyReturn; }

}  // namespace

// ---------------------------------------------------------------------------
// The two checks of typed values.

bool frm_main_t::AlphaNumeric(const std::string& value, bool alphaOK, bool numOK) {
  if (!alphaOK && !numOK) return false;
  if (alphaOK && numOK) return true;
  bool ok = true;
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    // The text is UTF-8: the bytes that continue a character belong to the
    // one already looked at, so each character is named once.
    if ((c & 0xC0) == 0x80) continue;
    const bool allowed = numOK ? ((c >= '0' && c <= '9') || c == '-') : ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    if (!allowed) {
      MsgBox(numOK ? kMsgNotNumerical : kMsgNotAlphabetical, MsgButtons::OK, MsgIcon::None, kProgramTitle);
      ok = false;
    }
  }
  return ok;
}

std::string frm_main_t::CheckMinMax(std::string& value, int32_t min, int32_t max) {
  if (Val(value) > max) value = TextOf(max);
  if (Val(value) < min) value = TextOf(min);
  return value;
}

// ---------------------------------------------------------------------------
// Indices read from the page.

int16_t frm_main_t::PartIndex() const { return ToInt16(Val(txt_2_part->Text())); }

int16_t frm_main_t::FaceIDOfSelectors() const {
  return ToInt16(static_cast<double>(upd_3_elem->Value()) * 100 + upd_3_pb->Value());
}

int16_t frm_main_t::RowNode(int r) const { return ToInt16(Val(txt_3_node(r).Text())); }

int16_t frm_main_t::CornerOfRow(int r) const { return ToInt16(r + vsc_3_nodeoffset->Value()); }

// ---------------------------------------------------------------------------
// Enter.

bool frm_main_t::TypedNumber(TextBox& box, int32_t min, int32_t max) {
  std::string text = box.Text();
  if (text.empty()) return false;
  if (!AlphaNumeric(text, false, true)) return false;
  if (!IsWholeNumberText(text)) {
    MsgBox(kMsgNotANumber, MsgButtons::OK, MsgIcon::None, kProgramTitle);
    return false;
  }
  box.SetText(CheckMinMax(text, min, max));
  return true;
}

bool frm_main_t::CommitTyped(TextBox& box, int32_t min, int32_t max, int32_t field, int16_t i, int16_t j) {
  if (!TypedNumber(box, min, max)) return false;
  TheModel().UpdateInfo(field, box.Text(), i, j);
  return true;
}

void frm_main_t::txt_1_radius_KeyUp(int KeyCode, int) {
  // The radius has no up-down to give it a range: it is held to the 16 bits
  // the header stores, and the box shows what was stored.
  if (IsEnter(KeyCode)) CommitTyped(*txt_1_radius, INT16_MIN, INT16_MAX, kFieldRadius, -1, -1);
}

void frm_main_t::txt_1_texture_KeyUp(int KeyCode, int) {
  if (!IsEnter(KeyCode)) return;
  const std::string text = txt_1_texture->Text();
  if (text.empty()) return;
  TheModel().UpdateInfo(kFieldTextureName, text, -1, -1);
}

void frm_main_t::txt_3_elem_KeyUp(int KeyCode, int) {
  if (!IsEnter(KeyCode)) return;
  if (!TypedNumber(*txt_3_elem, upd_3_elem->Min(), upd_3_elem->Max())) return;
  upd_3_elem->SetValue(ToInt32(Val(txt_3_elem->Text())));
  upd_3_pb->SetValue(0);
  TheModel().m_currelem = FaceIDOfSelectors();
  TheModel().WriteInfo(kTabElements);
}

void frm_main_t::txt_3_node_KeyUp(int16_t Index, int KeyCode, int) {
  if (!IsEnter(KeyCode)) return;
  // A corner holds a node number in a byte: beyond node 255 a part file's
  // nodes cannot be a corner's.
  const int32_t max = std::min(upd_3_node(Index).Max(), kByteMax);
  CommitTyped(txt_3_node(Index), 0, max, kFieldCornerNode, FaceIDOfSelectors(), CornerOfRow(Index));
}

void frm_main_t::txt_3_x_KeyUp(int16_t Index, int KeyCode, int) {
  if (IsEnter(KeyCode)) CommitTyped(txt_3_x(Index), kCoordinateMin, kCoordinateMax, kFieldNodeX, RowNode(Index), -1);
}

void frm_main_t::txt_3_y_KeyUp(int16_t Index, int KeyCode, int) {
  if (IsEnter(KeyCode)) CommitTyped(txt_3_y(Index), kCoordinateMin, kCoordinateMax, kFieldNodeY, RowNode(Index), -1);
}

void frm_main_t::txt_3_z_KeyUp(int16_t Index, int KeyCode, int) {
  if (IsEnter(KeyCode)) CommitTyped(txt_3_z(Index), kCoordinateMin, kCoordinateMax, kFieldNodeZ, RowNode(Index), -1);
}

void frm_main_t::txt_3_xmap_KeyUp(int16_t Index, int KeyCode, int) {
  if (IsEnter(KeyCode))
    CommitTyped(txt_3_xmap(Index), 0, kByteMax, kFieldXMap, FaceIDOfSelectors(), CornerOfRow(Index));
}

void frm_main_t::txt_3_ymap_KeyUp(int16_t Index, int KeyCode, int) {
  if (IsEnter(KeyCode))
    CommitTyped(txt_3_ymap(Index), 0, kByteMax, kFieldYMap, FaceIDOfSelectors(), CornerOfRow(Index));
}

// ---------------------------------------------------------------------------
// Selectors.

void frm_main_t::upd_2_part_Change() { TheModel().WriteInfo(kTabParts); }

void frm_main_t::upd_3_elem_Change() {
  upd_3_pb->SetValue(0);
  TheModel().m_currelem = FaceIDOfSelectors();
  // Another face shows its corners from the first: only the scroll bar's own
  // refill keeps the offset, and the face pick sets wait around these values.
  wait = false;
  TheModel().WriteInfo(kTabElements);
}

void frm_main_t::upd_3_pb_Change() {
  TheModel().m_currelem = FaceIDOfSelectors();
  wait = false;
  TheModel().WriteInfo(kTabElements);
}

void frm_main_t::upd_4_node_Change() {
  TheModel().m_currnode = ToInt16(upd_4_node->Value());
  TheModel().WriteInfo(kTabNodes);
}

// ---------------------------------------------------------------------------
// Node rows and the scroll bar.

void frm_main_t::upd_3_node_Change(int16_t Index) {
  if (wait) return;
  // A corner holds node numbers 0 to 255 only; the up-down's range follows
  // the node count, and a step past 255 stays at 255.
  const std::string node = TextOf(std::min<long long>(ToInt32(Val(txt_3_node(Index).Text())), kByteMax));
  TheModel().UpdateInfo(kFieldCornerNode, node, FaceIDOfSelectors(), CornerOfRow(Index));
  TheModel().WriteInfo(kTabElements);
}

void frm_main_t::vsc_3_nodeoffset_Change() {
  wait = true;
  // A fill that moves the bar is already showing the rows.
  if (!PageFill::Underway()) TheModel().WriteInfo(kTabElements);
  lbl_offset->SetCaption(TextOf(vsc_3_nodeoffset->Value()));
  wait = false;
}

// ---------------------------------------------------------------------------
// Relative movers.

void frm_main_t::MoveRows(UpDown& mover, int32_t& last, ControlArray<TextBox>& column, int32_t min, int32_t max,
                          int32_t field, bool byCorner) {
  const long long d = static_cast<long long>(mover.Value()) - last;
  for (int r = 0; r < kNodeGridRows; ++r) {
    CheckBox& select = chk_3_select(r);
    TextBox& box = column(r);
    if (select.Value() != 1 || !select.Enabled() || !box.Enabled()) continue;
    RunStep([&] {
      // Summed wide and clamped: a nudge never wraps past the field's range,
      // whatever number the box was given.
      const double moved = std::clamp(Val(box.Text()) + static_cast<double>(d), static_cast<double>(min),
                                      static_cast<double>(max));
      std::string text = TextOf(std::isfinite(moved) ? static_cast<long long>(moved) : min);
      box.SetText(CheckMinMax(text, min, max));
      if (byCorner)
        TheModel().UpdateInfo(field, box.Text(), FaceIDOfSelectors(), CornerOfRow(r));
      else
        TheModel().UpdateInfo(field, box.Text(), RowNode(r), -1);
    });
  }
  last = mover.Value();
}

void frm_main_t::upd_3_x_Change() {
  MoveRows(*upd_3_x, mover_last_x, txt_3_x, kCoordinateMin, kCoordinateMax, kFieldNodeX, false);
}
void frm_main_t::upd_3_y_Change() {
  MoveRows(*upd_3_y, mover_last_y, txt_3_y, kCoordinateMin, kCoordinateMax, kFieldNodeY, false);
}
void frm_main_t::upd_3_z_Change() {
  MoveRows(*upd_3_z, mover_last_z, txt_3_z, kCoordinateMin, kCoordinateMax, kFieldNodeZ, false);
}
void frm_main_t::upd_3_xmap_Change() { MoveRows(*upd_3_xmap, mover_last_xmap, txt_3_xmap, 0, kByteMax, kFieldXMap, true); }
void frm_main_t::upd_3_ymap_Change() { MoveRows(*upd_3_ymap, mover_last_ymap, txt_3_ymap, 0, kByteMax, kFieldYMap, true); }

// ---------------------------------------------------------------------------
// Centre movers.

void frm_main_t::MoveCentre(UpDown& mover, int16_t& last, int32_t axis) {
  const long long dist = static_cast<long long>(mover.Value()) - last;
  if (dist == 0) return;
  // A move that would take a node past 16 bits is refused (and said so); the
  // up-down then goes back to the move that was made, so that UNDO moves back
  // only what moved.
  const bool moved = dist >= INT16_MIN && dist <= INT16_MAX &&
                     TheModel().MoveAllNodes(axis, static_cast<int16_t>(dist));
  if (moved) {
    last = ToInt16(mover.Value());
  } else {
    mover.SetValue(last);
  }
}

void frm_main_t::upd_5_x_Change() { MoveCentre(*upd_5_x, centre_last_x, kAxisX); }
void frm_main_t::upd_5_y_Change() { MoveCentre(*upd_5_y, centre_last_y, kAxisY); }
void frm_main_t::upd_5_z_Change() { MoveCentre(*upd_5_z, centre_last_z, kAxisZ); }

// ---------------------------------------------------------------------------
// Lists.

void frm_main_t::cbo_2_code_Click() {
  TheModel().UpdateInfo(kFieldPartCode, TextOf(cbo_2_code->ListIndex()), PartIndex(), -1);
}

void frm_main_t::cbo_2_num_Click() {
  TheModel().UpdateInfo(kFieldPartNum, TextOf(cbo_2_num->ListIndex()), PartIndex(), -1);
}

void frm_main_t::cbo_2_predef_Click() {
  const std::string s = cbo_2_predef->Text();
  // The first character is the code and the third the number ("2-1 Wing
  // L.G. - Fold Left"); "-- NONE --" gives 0 and 0. A list already showing
  // the row stores it too: it may show a row that a part with a code no row
  // stands for never changed.
  auto choose = [](ComboBox& list, double v, void (frm_main_t::*store)(), frm_main_t& w) {
    const int row = static_cast<int>(std::floor(v));
    if (list.ListIndex() == row)
      (w.*store)();
    else
      list.SetListIndex(row);
  };
  choose(*cbo_2_code, Val(s.substr(0, 1)), &frm_main_t::cbo_2_code_Click, *this);
  choose(*cbo_2_num, s.size() > 2 ? Val(s.substr(2, 1)) : 0, &frm_main_t::cbo_2_num_Click, *this);
}

void frm_main_t::cbo_3_action_Click() {
  const int row = cbo_3_action->ListIndex();
  const int value = row == 0 ? 0 : row + kActionRowOffset;
  TheModel().UpdateInfo(kFieldAction, TextOf(value), FaceIDOfSelectors(), -1);
}

void frm_main_t::cbo_3_type_Click() {
  if (TheModel().m_currelem == -1) return;
  TheModel().ChangeType(static_cast<int16_t>(cbo_3_type->ListIndex()));
  TheModel().WriteInfo(kTabElements);
}

// ---------------------------------------------------------------------------
// Check boxes of the node grid.

void frm_main_t::chk_3_all_Click() {
  for (int r = 0; r < kNodeGridRows; ++r)
    if (chk_3_select(r).Enabled()) chk_3_select(r).SetValue(chk_3_all->Value());
}

void frm_main_t::chk_3_lock_Click() {
  const bool locked = chk_3_lock->Value() == 1;
  for (int r = 0; r < kNodeGridRows; ++r) {
    const bool editable = !locked && chk_3_select(r).Enabled();
    txt_3_node(r).SetEnabled(editable);
    upd_3_node(r).SetEnabled(editable);
  }
}

void frm_main_t::chk_3_select_Click(int16_t) {
  // The first corner cannot move up, nor the last row's corner down.
  cmd_3_moveup->SetEnabled(true);
  if (chk_3_select(0).Value() == 1) cmd_3_moveup->SetEnabled(false);
  cmd_3_movedown->SetEnabled(true);
  if (chk_3_select(kNodeGridRows - 1).Value() == 1) cmd_3_movedown->SetEnabled(false);
}

// ---------------------------------------------------------------------------
// Binding.

void frm_main_t::BindPanelHandlers() {
  static_assert(kNodeGridRows == kNodeRows, "the grid the fillers fill is the page's");

  // Enter in the boxes that store through a field code, with their limits
  // (the up-down's range where the box has one) and indices.
  struct TypedBox {
    TextBox* box;
    UpDown* range;  // null: the fixed limits below
    int32_t min, max;
    int32_t field;
    int16_t (frm_main_t::*index)() const;
  };
  const TypedBox typed[] = {
      {txt_2_x, upd_2_x, 0, 0, kFieldPartX, &frm_main_t::PartIndex},
      {txt_2_y, upd_2_y, 0, 0, kFieldPartY, &frm_main_t::PartIndex},
      {txt_2_z, upd_2_z, 0, 0, kFieldPartZ, &frm_main_t::PartIndex},
      {txt_3_flag, upd_3_flag, 0, 0, kFieldFlag, &frm_main_t::FaceIDOfSelectors},
      {txt_3_att1, upd_3_att1, 0, 0, kFieldAtt1, &frm_main_t::FaceIDOfSelectors},
      {txt_3_att2, upd_3_att2, 0, 0, kFieldAtt2, &frm_main_t::FaceIDOfSelectors},
      {txt_3_nrm_x, upd_3_nrm_x, 0, 0, kFieldPlaneNX, nullptr},
      {txt_3_nrm_y, upd_3_nrm_y, 0, 0, kFieldPlaneNY, nullptr},
      {txt_3_nrm_z, upd_3_nrm_z, 0, 0, kFieldPlaneNZ, nullptr},
      {txt_3_nrm_d, upd_3_nrm_d, 0, 0, kFieldPlaneD, nullptr},
      {txt_3_nrm_b, upd_3_nrm_b, 0, 0, kFieldPlaneB, nullptr},
      {txt_4_x, upd_4_x, 0, 0, kFieldNodeX, nullptr},
      {txt_4_y, upd_4_y, 0, 0, kFieldNodeY, nullptr},
      {txt_4_z, upd_4_z, 0, 0, kFieldNodeZ, nullptr},
      {txt_4_b, upd_4_b, 0, 0, kFieldNodeB, nullptr},
  };
  // The plane's fields take the element number, the Nodes page's the node
  // chosen in its selector.
  auto indexOf = [this](const TypedBox& t) -> int16_t {
    if (t.index) return (this->*t.index)();
    if (t.field >= kFieldPlaneNX && t.field <= kFieldPlaneB) return ToInt16(upd_3_elem->Value());
    return ToInt16(upd_4_node->Value());
  };
  for (const TypedBox& t : typed) {
    t.box->onKeyUp = [this, t, indexOf](int keyCode, int) {
      if (IsEnter(keyCode)) CommitTyped(*t.box, t.range->Min(), t.range->Max(), t.field, indexOf(t), -1);
    };
    // The absolute up-downs store their buddy's text into the same field.
    t.range->onChange = Storing([this, t, indexOf] { TheModel().UpdateInfo(t.field, t.box->Text(), indexOf(t), -1); });
  }
  txt_1_radius->onKeyUp = [this](int k, int s) { txt_1_radius_KeyUp(k, s); };
  txt_1_texture->onKeyUp = [this](int k, int s) { txt_1_texture_KeyUp(k, s); };
  txt_3_elem->onKeyUp = [this](int k, int s) { txt_3_elem_KeyUp(k, s); };

  using RowKeyUp = void (frm_main_t::*)(int16_t, int, int);
  const std::pair<ControlArray<TextBox>*, RowKeyUp> rowBoxes[] = {
      {&txt_3_node, &frm_main_t::txt_3_node_KeyUp}, {&txt_3_x, &frm_main_t::txt_3_x_KeyUp},
      {&txt_3_y, &frm_main_t::txt_3_y_KeyUp},       {&txt_3_z, &frm_main_t::txt_3_z_KeyUp},
      {&txt_3_xmap, &frm_main_t::txt_3_xmap_KeyUp}, {&txt_3_ymap, &frm_main_t::txt_3_ymap_KeyUp},
  };
  for (int r = 0; r < kNodeRows; ++r) {
    const auto index = static_cast<int16_t>(r);
    for (const auto& [column, handler] : rowBoxes)
      (*column)(r).onKeyUp = [this, index, handler](int k, int s) { (this->*handler)(index, k, s); };
    upd_3_node(r).onChange = Storing([this, index] { upd_3_node_Change(index); });
    chk_3_select(r).onClick = [this, index] { chk_3_select_Click(index); };
  }

  upd_2_part->onChange = [this] { upd_2_part_Change(); };
  upd_3_elem->onChange = [this] { upd_3_elem_Change(); };
  upd_3_pb->onChange = [this] { upd_3_pb_Change(); };
  upd_4_node->onChange = [this] { upd_4_node_Change(); };
  vsc_3_nodeoffset->onChange = [this] { vsc_3_nodeoffset_Change(); };

  upd_3_x->onChange = Storing([this] { upd_3_x_Change(); });
  upd_3_y->onChange = Storing([this] { upd_3_y_Change(); });
  upd_3_z->onChange = Storing([this] { upd_3_z_Change(); });
  upd_3_xmap->onChange = Storing([this] { upd_3_xmap_Change(); });
  upd_3_ymap->onChange = Storing([this] { upd_3_ymap_Change(); });
  upd_5_x->onChange = Storing([this] { upd_5_x_Change(); });
  upd_5_y->onChange = Storing([this] { upd_5_y_Change(); });
  upd_5_z->onChange = Storing([this] { upd_5_z_Change(); });

  cbo_2_code->onClick = Storing([this] { cbo_2_code_Click(); });
  cbo_2_num->onClick = Storing([this] { cbo_2_num_Click(); });
  cbo_2_predef->onClick = Storing([this] { cbo_2_predef_Click(); });
  cbo_3_action->onClick = Storing([this] { cbo_3_action_Click(); });
  cbo_3_type->onClick = Storing([this] { cbo_3_type_Click(); });
  chk_3_all->onClick = [this] { chk_3_all_Click(); };
  chk_3_lock->onClick = [this] { chk_3_lock_Click(); };
}

}  // namespace wv
