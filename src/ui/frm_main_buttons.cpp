// The edit pages' buttons, the slot and view lists, and the boxes whose
// change derives other values.

#include <string>

#include "base/failure.h"
#include "base/message_box.h"
#include "base/numeric.h"
#include "base/text.h"
#include "base/units_text.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "model/page_fill.h"
#include "model/page_fillers.h"
#include "model/project_info.h"
#include "toolkit/key_codes.h"
#include "ui/frm_main.h"
#include "ui/frm_texture.h"

namespace wv {

namespace {

constexpr const char* kMsgModelNotLoaded = "Model Not Loaded";
constexpr const char* kMsgNotFinished = "Not Finished Yet";
constexpr const char* kImageFilter = "PCX Images|*.pcx";
constexpr const char* kProjectFilter = "Wirevane Projects|*.3vw";
constexpr const char* kProjectExtension = ".3vw";

void Tell(const char* text) { MsgBox(text, MsgButtons::OK, MsgIcon::None, kProgramTitle); }

// The rows of cbo_7_view.
enum : int { kRowLeftView = 0, kRowTopView = 1, kRowFrontView = 2 };

}  // namespace

bool frm_main_t::FaceSelected() const { return TheModel().m_currelem != -1; }

// ---------------------------------------------------------------------------
// Page 1.

void frm_main_t::cbo_1_3dz_Click() {
  model& doc = TheModel();
  const auto s = static_cast<int16_t>(cbo_1_3dz->ListIndex());
  if (doc.Check3DZ(s)) {
    doc.m_curr3dz = s;
    doc.m_currelem = 0;
    doc.m_currnode = 0;
    doc.WriteInfo(kTabModelInfo);
    // The Elements and Nodes pages store into the face and node their
    // selectors name: they must name the new slot's first face and node too,
    // or an edit there would land on another face than the one shown.
    RunStep([&] { upd_3_pb->SetValue(0); });
    RunStep([&] { upd_3_elem->SetValue(0); });
    RunStep([&] { upd_4_node->SetValue(0); });
    doc.m_currelem = 0;
    doc.m_currnode = 0;
    frm_texture().Set_Texture(doc.m_curr3dz);
    return;
  }
  Tell(kMsgModelNotLoaded);
  doc.m_curr3dz = 0;
  if (doc.Check3DZ(0)) {
    // Choosing the main model's row again switches to it as the user's choice
    // would.
    cbo_1_3dz->SetListIndex(0);
  } else {
    // Nothing to switch to: the row goes back without asking again.
    PageFill quiet;
    RunStep([&] { cbo_1_3dz->SetListIndex(0); });
  }
}

// ---------------------------------------------------------------------------
// Page 3.

void frm_main_t::cmd_3_add_Click() {
  if (!FaceSelected()) return;
  TheModel().AddNodeToElement();
  TheModel().WriteInfo(kTabElements);
}

void frm_main_t::cmd_3_delete_Click() {
  if (!FaceSelected()) return;
  // From the last row up, so that a deletion never moves a corner still to
  // be deleted.
  for (int r = kNodeGridRows - 1; r >= 0; --r) {
    CheckBox& select = chk_3_select(r);
    if (select.Value() == 1 && select.Enabled())
      TheModel().DeleteNodeFromElement(CornerOfRow(r));
    select.SetValue(0);
  }
  TheModel().WriteInfo(kTabElements);
}

void frm_main_t::cmd_3_moveup_Click() {
  if (!FaceSelected()) return;
  for (int r = 1; r < kNodeGridRows; ++r) {
    if (!chk_3_select(r).Enabled()) break;
    if (chk_3_select(r).Value() != 1) continue;
    TheModel().SwapNodes(CornerOfRow(r - 1), CornerOfRow(r));
    // The check moves with its corner.
    const int above = chk_3_select(r - 1).Value();
    chk_3_select(r - 1).SetValue(chk_3_select(r).Value());
    chk_3_select(r).SetValue(above);
  }
  TheModel().WriteInfo(kTabElements);
}

void frm_main_t::cmd_3_movedown_Click() {
  if (!FaceSelected()) return;
  for (int r = kNodeGridRows - 2; r >= 0; --r) {
    if (chk_3_select(r).Value() != 1) continue;
    // Past the last corner the swap changes nothing; the check still moves.
    TheModel().SwapNodes(CornerOfRow(r), CornerOfRow(r + 1));
    const int below = chk_3_select(r + 1).Value();
    chk_3_select(r + 1).SetValue(chk_3_select(r).Value());
    chk_3_select(r).SetValue(below);
  }
  TheModel().WriteInfo(kTabElements);
}

void frm_main_t::cmd_3_newelem_Click() {
  if (!FaceSelected()) return;
  TheModel().Duplicate_Element(false, TheModel().m_currelem);
  // The element count and the Element # range change with it.
  TheModel().WriteInfo(kTabModelInfo);
  TheModel().WriteInfo(kTabElements);
}

void frm_main_t::cmd_3_newpb_Click() {
  if (!FaceSelected()) return;
  TheModel().Duplicate_Element(true, TheModel().m_currelem);
  TheModel().WriteInfo(kTabElements);
}

void frm_main_t::cmd_3_delelem_Click() {
  if (!FaceSelected()) return;
  TheModel().Delete_Element(TheModel().m_currelem);
}

void frm_main_t::cmd_3_delpb_Click() {
  if (!FaceSelected()) return;
  TheModel().Delete_Piggyback(TheModel().m_currelem);
}

void frm_main_t::cmd_3_nrm_recalc_Click() { Tell(kMsgNotFinished); }

// ---------------------------------------------------------------------------
// Page 4.

void frm_main_t::cmd_4_add_Click() { TheModel().AddNode(); }

void frm_main_t::cmd_4_zero_Click() {
  // The node the page shows may be one that was zeroed.
  if (TheModel().RemoveNodes(true)) TheModel().WriteInfo(kTabNodes);
}

void frm_main_t::cmd_3_unused_Click() {
  const bool removed = TheModel().RemoveNodes(false);
  if (upd_4_node->Value() != 0) {
    upd_4_node->SetValue(0);
  } else if (removed) {
    // The selector already shows 0, so its handler does not run; node 0 may
    // now be another node.
    upd_4_node_Change();
  }
}

// ---------------------------------------------------------------------------
// Page 5.

void frm_main_t::cmd_5_apply_Click() {
  // The move stays in the nodes; with the remembered values at 0 first, the
  // movers' handlers see no step when they go back to 0.
  centre_last_x = 0;
  upd_5_x->SetValue(0);
  centre_last_y = 0;
  upd_5_y->SetValue(0);
  centre_last_z = 0;
  upd_5_z->SetValue(0);
}

void frm_main_t::cmd_5_undo_Click() {
  struct Mover {
    UpDown* updown;
    int16_t* last;
    int32_t axis;
  };
  for (const Mover& m : {Mover{upd_5_x, &centre_last_x, kAxisX}, Mover{upd_5_y, &centre_last_y, kAxisY},
                         Mover{upd_5_z, &centre_last_z, kAxisZ}}) {
    const int32_t moved = m.updown->Value();
    // A move back that is refused (and said so) leaves the mover showing the
    // move that is still in the nodes.
    if (moved != 0 && !TheModel().MoveAllNodes(m.axis, ToInt16(-static_cast<double>(moved)))) continue;
    *m.last = 0;
    m.updown->SetValue(0);
  }
}

void frm_main_t::cmd_5_scale_Click() {
  TheModel().Rescale(Val(txt_5_scale->Text()) / 100);
  txt_5_span->SetText(TextOf(TheModel().GetSpan(true, 2)));
  txt_5_length->SetText(TextOf(TheModel().GetLength(true, 2)));
}

void frm_main_t::txt_5_span_Change() { txt_5_realspan->SetText(MetresText(Val(txt_5_span->Text()))); }

void frm_main_t::txt_5_length_Change() { txt_5_reallength->SetText(MetresText(Val(txt_5_length->Text()))); }

// ---------------------------------------------------------------------------
// Page 6.

void frm_main_t::txt_notepad_Change() { Project.Notes = txt_notepad->Text(); }

// ---------------------------------------------------------------------------
// Page 7.

void frm_main_t::ShowDimension(TextBox& units, TextBox& metres, TextBox& imperial, int16_t& field) {
  const double u = Val(units.Text());
  metres.SetText(MetresText(u));
  imperial.SetText(FeetAndInchesText(u));
  field = static_cast<int16_t>(HeldTo16Bits(u));
}

void frm_main_t::DimensionFromMetres(TextBox& metres, TextBox& units, int KeyCode) {
  if (KeyCode != kKeyReturn) return;
  // The units box's change handler rewrites the metres from the whole units.
  units.SetText(TextOf(UnitsOfMetres(Val(metres.Text()))));
}

void frm_main_t::txt_7_span_Change() { ShowDimension(*txt_7_span, *txt_7_span_m, *txt_7_span_i, Project.Span); }
void frm_main_t::txt_7_length_Change() {
  ShowDimension(*txt_7_length, *txt_7_length_m, *txt_7_length_i, Project.Length);
}
void frm_main_t::txt_7_height_Change() {
  ShowDimension(*txt_7_height, *txt_7_height_m, *txt_7_height_i, Project.Height);
}

void frm_main_t::txt_7_span_m_KeyUp(int KeyCode, int) { DimensionFromMetres(*txt_7_span_m, *txt_7_span, KeyCode); }
void frm_main_t::txt_7_length_m_KeyUp(int KeyCode, int) {
  DimensionFromMetres(*txt_7_length_m, *txt_7_length, KeyCode);
}
void frm_main_t::txt_7_height_m_KeyUp(int KeyCode, int) {
  DimensionFromMetres(*txt_7_height_m, *txt_7_height, KeyCode);
}

void frm_main_t::txt_7_minx_Change() { Project.TopLeftX = static_cast<int16_t>(HeldTo16Bits(Val(txt_7_minx->Text()))); }
void frm_main_t::txt_7_miny_Change() { Project.TopLeftY = static_cast<int16_t>(HeldTo16Bits(Val(txt_7_miny->Text()))); }
void frm_main_t::txt_7_maxz_Change() { Project.TopLeftZ = static_cast<int16_t>(HeldTo16Bits(Val(txt_7_maxz->Text()))); }

std::string* frm_main_t::ViewImagePath(int row) {
  switch (row) {
    case kRowLeftView: return &Project.ViewImageLeft;
    case kRowTopView: return &Project.ViewImageTop;
    case kRowFrontView: return &Project.ViewImageFront;
    default: return nullptr;
  }
}

void frm_main_t::cbo_7_view_Click() {
  if (const std::string* path = ViewImagePath(cbo_7_view->ListIndex())) txt_7_viewname->SetText(*path);
}

void frm_main_t::txt_7_viewname_Change() {
  if (std::string* path = ViewImagePath(cbo_7_view->ListIndex())) *path = txt_7_viewname->Text();
}

void frm_main_t::cmd_7_select_Click() {
  RunStep([&] {
    cmdiag.SetDialogTitle("Select Background Image");
    cmdiag.SetFilter(kImageFilter);
    cmdiag.SetFilterIndex(1);
    cmdiag.ShowOpen();
    // The image is loaded with the project, not here.
    if (!cmdiag.FileName().empty()) txt_7_viewname->SetText(cmdiag.FileName());
  });
}

void frm_main_t::cmd_7_frommodel_Click() {
  txt_7_span->SetText(TextOf(TheModel().GetSpan(true, 2)));
  txt_7_length->SetText(TextOf(TheModel().GetLength(true, 2)));
  txt_7_height->SetText(TextOf(TheModel().GetHeight(true, 2)));
}

void frm_main_t::cmd_7_minimums_Click() {
  // The corner the reference images hang from: the smallest X and Y and the
  // largest Z.
  txt_7_minx->SetText(TextOf(TheModel().GetLength(true, 0)));
  txt_7_miny->SetText(TextOf(TheModel().GetSpan(true, 0)));
  txt_7_maxz->SetText(TextOf(TheModel().GetHeight(true, 1)));
}

void frm_main_t::cmd_7_createproject_Click() {
  // A project names the loaded part files; without them the file would say
  // nothing and is not written, so the user is told before choosing a name.
  if (TheModel().SlotCount() == 0) {
    Tell(kMsgModelNotLoaded);
    return;
  }
  RunStep([&] {
    cmdiag.SetDialogTitle("Create Project");
    cmdiag.SetFilter(kProjectFilter);
    cmdiag.SetFilterIndex(1);
    cmdiag.SetFileName("");
    cmdiag.ShowSave();
    std::string name = cmdiag.FileName();
    if (name.empty()) return;
    if (ToUpper(RightOf(name, 4)) != ".3VW") name += kProjectExtension;
    Project.ProjectFile = name;
    TheModel().SaveProject();
  });
}

// ---------------------------------------------------------------------------
// Binding.

void frm_main_t::BindButtonHandlers() {
  // The slot list is reset by every load; that reset is no choice of the
  // user's.
  cbo_1_3dz->onClick = [this] {
    if (!PageFill::Underway()) cbo_1_3dz_Click();
  };

  const std::pair<Button*, void (frm_main_t::*)()> buttons[] = {
      {cmd_3_add, &frm_main_t::cmd_3_add_Click},
      {cmd_3_delete, &frm_main_t::cmd_3_delete_Click},
      {cmd_3_moveup, &frm_main_t::cmd_3_moveup_Click},
      {cmd_3_movedown, &frm_main_t::cmd_3_movedown_Click},
      {cmd_3_newelem, &frm_main_t::cmd_3_newelem_Click},
      {cmd_3_newpb, &frm_main_t::cmd_3_newpb_Click},
      {cmd_3_delelem, &frm_main_t::cmd_3_delelem_Click},
      {cmd_3_delpb, &frm_main_t::cmd_3_delpb_Click},
      {cmd_3_nrm_recalc, &frm_main_t::cmd_3_nrm_recalc_Click},
      {cmd_4_add, &frm_main_t::cmd_4_add_Click},
      {cmd_4_zero, &frm_main_t::cmd_4_zero_Click},
      {cmd_3_unused, &frm_main_t::cmd_3_unused_Click},
      {cmd_5_apply, &frm_main_t::cmd_5_apply_Click},
      {cmd_5_undo, &frm_main_t::cmd_5_undo_Click},
      {cmd_5_scale, &frm_main_t::cmd_5_scale_Click},
      {cmd_7_select, &frm_main_t::cmd_7_select_Click},
      {cmd_7_frommodel, &frm_main_t::cmd_7_frommodel_Click},
      {cmd_7_minimums, &frm_main_t::cmd_7_minimums_Click},
      {cmd_7_createproject, &frm_main_t::cmd_7_createproject_Click},
  };
  for (const auto& [button, handler] : buttons) button->onClick = [this, handler = handler] { (this->*handler)(); };

  // The derived displays follow their box whoever sets it, a page fill too:
  // they store only what the box already shows.
  const std::pair<TextBox*, void (frm_main_t::*)()> changes[] = {
      {txt_5_span, &frm_main_t::txt_5_span_Change},     {txt_5_length, &frm_main_t::txt_5_length_Change},
      {txt_notepad, &frm_main_t::txt_notepad_Change},   {txt_7_span, &frm_main_t::txt_7_span_Change},
      {txt_7_length, &frm_main_t::txt_7_length_Change}, {txt_7_height, &frm_main_t::txt_7_height_Change},
      {txt_7_minx, &frm_main_t::txt_7_minx_Change},     {txt_7_miny, &frm_main_t::txt_7_miny_Change},
      {txt_7_maxz, &frm_main_t::txt_7_maxz_Change},     {txt_7_viewname, &frm_main_t::txt_7_viewname_Change},
  };
  for (const auto& [box, handler] : changes) box->onChange = [this, handler = handler] { (this->*handler)(); };

  const std::pair<TextBox*, void (frm_main_t::*)(int, int)> metres[] = {
      {txt_7_span_m, &frm_main_t::txt_7_span_m_KeyUp},
      {txt_7_length_m, &frm_main_t::txt_7_length_m_KeyUp},
      {txt_7_height_m, &frm_main_t::txt_7_height_m_KeyUp},
  };
  for (const auto& [box, handler] : metres)
    box->onKeyUp = [this, handler = handler](int k, int s) { (this->*handler)(k, s); };

  cbo_7_view->onClick = [this] { cbo_7_view_Click(); };
}

}  // namespace wv
