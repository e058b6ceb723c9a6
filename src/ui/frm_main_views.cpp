// The main window's mouse tools, move axes, views and camera, display
// options, texture-window item and mouse wheel. Every mode change keeps three
// things in step: the global, the menu's check marks and the toolbar's
// pressed button.

#include <GL/gl.h>

#include <algorithm>
#include <array>

#include "model/app_globals.h"
#include "model/model.h"
#include "render/ogl_graphics.h"
#include "render/projection.h"
#include "render/render_frame.h"
#include "ui/frm_main.h"
#include "ui/mouse_wheel_code.h"

namespace wv {

namespace {

struct ToolRow {
  int16_t code;
  MenuItem* frm_main_t::*item;
  const char* key;
  const char* cursorImage;  // nullptr: the standard cursor below
  Qt::CursorShape standardCursor;
  const char* help;
};

// In the Tools menu's radio order.
constexpr std::array<ToolRow, 6> kTools{{
    {kMousePan, &frm_main_t::mnu_v_pan, "Pan", "CUR_PAN", Qt::ArrowCursor,
     "Left Mouse: PAN\r\nRight Mouse: ZOOM/ROTATE"},
    {kMouseZoom, &frm_main_t::mnu_v_zoom, "Zoom", "CUR_ZOOM", Qt::ArrowCursor, "Left Mouse: ZOOM"},
    {kMouseRotate, &frm_main_t::mnu_v_rotate, "Rotate", "CUR_ROTATE", Qt::ArrowCursor,
     "Left Mouse: ROTATE\r\nRight Mouse: PAN"},
    {kMouseBank, &frm_main_t::mnu_v_bank, "Bank", "Bank", Qt::ArrowCursor, "Left Mouse: BANK\r\nRight Mouse: ROTATE"},
    {kMousePick, &frm_main_t::mnu_m_pick, "Pick", nullptr, Qt::ArrowCursor, "Left Mouse: PICK"},
    {kMouseMove, &frm_main_t::mnu_m_move, "Move", nullptr, Qt::SizeAllCursor,
     "Left Mouse: MOVE POINT\r\nLeft Mouse + CTRL: PICK"},
}};

struct AxisRow {
  int16_t code;
  MenuItem* frm_main_t::*item;
  const char* key;
};

constexpr std::array<AxisRow, 3> kAxes{{
    {kAxisX, &frm_main_t::mnu_m_a_x, "X"},
    {kAxisY, &frm_main_t::mnu_m_a_y, "Y"},
    {kAxisZ, &frm_main_t::mnu_m_a_z, "Z"},
}};

struct Turn {
  GLfloat angle, x, y, z;
};

struct ViewRow {
  int16_t code;
  MenuItem* frm_main_t::*item;
  const char* key;
  int turnCount;
  std::array<Turn, 2> turns;  // applied in this order to an identity modelview
};

// The rotations are built for the mirrored box of SetOrtho (left edge at the
// larger x, bottom edge at the larger y): together they show, e.g. in the Top
// view, +X to the right and +Y up, seen from above.
constexpr std::array<ViewRow, 6> kFixedViews{{
    {kViewLeft, &frm_main_t::mnu_v_left, "Left", 2, {{{180, 0, 0, 1}, {-90, 1, 0, 0}}}},
    {kViewTop, &frm_main_t::mnu_v_top, "Top", 1, {{{180, 0, 0, 1}, {0, 0, 0, 0}}}},
    {kViewFront, &frm_main_t::mnu_v_front, "Front", 2, {{{90, 1, 0, 0}, {-90, 0, 0, 1}}}},
    {kViewUnderside, &frm_main_t::mnu_v_underside, "Underside", 2, {{{180, 1, 0, 0}, {180, 0, 0, 1}}}},
    {kViewRight, &frm_main_t::mnu_v_right, "Right", 1, {{{90, 1, 0, 0}, {0, 0, 0, 0}}}},
    {kViewBack, &frm_main_t::mnu_v_back, "Back", 2, {{{90, 1, 0, 0}, {90, 0, 0, 1}}}},
}};

// A fixed view starts with this half-height and no pan.
constexpr float kFixedViewZoom = 125;

// The camera of the perspective view after a reset.
constexpr float kResetZoom = -250;
constexpr float kResetXRot = 135;

// The GL state belongs to the one rendering context; before it exists (or
// where none could be made) there is no projection to set and no frame.
bool HasContext() { return OGL.Context() != nullptr; }

// Width over height of the 3D view's drawable area.
double AspectOf(const PictureBox& view) { return ViewAspect(view.ScaleWidth(), view.ScaleHeight()); }

const ViewRow* FixedView(int16_t code) {
  for (const ViewRow& v : kFixedViews)
    if (v.code == code) return &v;
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Mouse tools.

namespace {

void ApplyToolCursor(frm_main_t& w, const ToolRow& tool) {
  if (tool.cursorImage)
    w.SetViewCursorImage(tool.cursorImage);
  else
    w.pic_render->SetMousePointer(tool.standardCursor);
}

void ChooseTool(frm_main_t& w, int16_t code) {
  const auto it = std::find_if(kTools.begin(), kTools.end(), [&](const ToolRow& t) { return t.code == code; });
  if (it == kTools.end()) return;
  MouseMode = it->code;
  for (const ToolRow& t : kTools)
    if (&t != &*it) (w.*t.item)->SetChecked(false);
  (w.*it->item)->SetChecked(true);
  w.tlb_main->SetValue(it->key, 1);
  ApplyToolCursor(w, *it);
  w.lbl_help->SetCaption(it->help);
}

}  // namespace

void frm_main_t::mnu_v_pan_Click() { ChooseTool(*this, kMousePan); }
void frm_main_t::mnu_v_rotate_Click() { ChooseTool(*this, kMouseRotate); }
void frm_main_t::mnu_v_zoom_Click() { ChooseTool(*this, kMouseZoom); }
void frm_main_t::mnu_m_pick_Click() { ChooseTool(*this, kMousePick); }
void frm_main_t::mnu_m_move_Click() { ChooseTool(*this, kMouseMove); }
void frm_main_t::mnu_v_bank_Click() { ChooseTool(*this, kMouseBank); }

void frm_main_t::RestoreToolCursor() {
  for (const ToolRow& t : kTools)
    if (t.code == MouseMode) ApplyToolCursor(*this, t);
}

void frm_main_t::SetViewCursorImage(const std::string& imageKey) {
  pic_render->SetMouseIcon(ImgLst_Toolbar->Cursor(imageKey));
}

// ---------------------------------------------------------------------------
// Move axes.

namespace {

void ChooseAxis(frm_main_t& w, const AxisRow& axis) {
  for (const AxisRow& a : kAxes)
    if (&a != &axis) (w.*a.item)->SetChecked(false);
  (w.*axis.item)->SetChecked(true);
  w.tlb_main->SetValue(axis.key, 1);
  ModifyAxis = axis.code;
}

}  // namespace

void frm_main_t::mnu_m_a_x_Click() { ChooseAxis(*this, kAxes[0]); }
void frm_main_t::mnu_m_a_y_Click() { ChooseAxis(*this, kAxes[1]); }
void frm_main_t::mnu_m_a_z_Click() { ChooseAxis(*this, kAxes[2]); }

// ---------------------------------------------------------------------------
// Views.

namespace {

void ChooseFixedView(frm_main_t& w, int16_t code) {
  const ViewRow* view = FixedView(code);
  if (!view) return;
  CurrentView = view->code;
  w.mnu_v_persp->SetChecked(false);
  for (const ViewRow& v : kFixedViews)
    if (&v != view) (w.*v.item)->SetChecked(false);
  (w.*view->item)->SetChecked(true);
  w.tlb_main->SetValue(view->key, 1);
  w.SetOrtho(kFixedViewZoom, 0, 0);
  if (HasContext()) Render_Frame();
}

}  // namespace

void frm_main_t::mnu_v_left_Click() { ChooseFixedView(*this, kViewLeft); }
void frm_main_t::mnu_v_top_Click() { ChooseFixedView(*this, kViewTop); }
void frm_main_t::mnu_v_front_Click() { ChooseFixedView(*this, kViewFront); }
void frm_main_t::mnu_v_underside_Click() { ChooseFixedView(*this, kViewUnderside); }
void frm_main_t::mnu_v_right_Click() { ChooseFixedView(*this, kViewRight); }
void frm_main_t::mnu_v_back_Click() { ChooseFixedView(*this, kViewBack); }

void frm_main_t::mnu_v_persp_Click() {
  CurrentView = kViewPerspective;
  for (const ViewRow& v : kFixedViews) (this->*v.item)->SetChecked(false);
  mnu_v_persp->SetChecked(true);
  tlb_main->SetValue("Persp", 1);

  model& cam = TheModel();
  cam.m_xpos = 0;
  cam.m_ypos = 0;
  cam.m_zoom = kResetZoom;
  cam.m_xrot = kResetXRot;
  cam.m_yrot = 0;
  cam.m_bank = 0;
  if (HasContext()) {
    LoadPerspectiveProjection(AspectOf(*pic_render));
    // The camera that the drawing sets up again for every frame.
    LoadPerspectiveCamera(cam);
    Render_Frame();
  }
}

void frm_main_t::mnu_v_zoomextents_Click() { mnu_v_persp_Click(); }

void frm_main_t::SetOrtho(float zoom, float X, float Y) {
  model& cam = TheModel();
  cam.m_zoom = zoom;
  cam.m_xpos = X;
  cam.m_ypos = Y;
  if (!HasContext()) return;

  LoadOrthoProjection(AspectOf(*pic_render), cam);
  glLoadIdentity();
  // The drawing leaves the modelview alone in the fixed views, so this
  // rotation holds until the next call. Perspective adds none here.
  if (const ViewRow* view = FixedView(CurrentView)) {
    for (int i = 0; i < view->turnCount; ++i) {
      const Turn& t = view->turns[static_cast<size_t>(i)];
      glRotatef(t.angle, t.x, t.y, t.z);
    }
  }
}

// ---------------------------------------------------------------------------
// Display options.

namespace {

void ToggleOption(frm_main_t& w, MenuItem* item, const char* key) {
  item->SetChecked(!item->Checked());
  w.tlb_main->SetValue(key, item->Checked() ? 1 : 0);
}

}  // namespace

void frm_main_t::mnu_v_texture_Click() { ToggleOption(*this, mnu_v_texture, "Texture"); }
void frm_main_t::mnu_v_faces_Click() { ToggleOption(*this, mnu_v_faces, "Faces"); }
void frm_main_t::mnu_v_nodes_Click() { ToggleOption(*this, mnu_v_nodes, "Nodes"); }
void frm_main_t::mnu_v_rs_Click() { ToggleOption(*this, mnu_v_rs, "RS"); }

void frm_main_t::mnu_v_texwindow_Click() {
  const model& doc = TheModel();
  if (doc.M_Type == kModelNone) return;
  if (!mnu_v_texwindow->Checked()) {
    if (showTextureWindow) showTextureWindow(doc.m_curr3dz);
    mnu_v_texwindow->SetChecked(true);
  } else {
    if (closeTextureWindow) closeTextureWindow();
    mnu_v_texwindow->SetChecked(false);
  }
}

// ---------------------------------------------------------------------------
// Mouse wheel.

void frm_main_t::MouseWheel(int32_t /*MouseKeys*/, int32_t Rotation, int32_t /*Xpos*/, int32_t /*Ypos*/) {
  model& cam = TheModel();
  if (cam.M_Type == kModelNone) return;
  // Not clamped: in a fixed view the zoom may pass 0 and turn the picture
  // over; in perspective it may pass the near distance.
  if (CurrentView != kViewPerspective) {
    cam.m_zoom = static_cast<float>(cam.m_zoom + 0.25 * Rotation);
    SetOrtho(cam.m_zoom, cam.m_xpos, cam.m_ypos);
  } else {
    cam.m_zoom = static_cast<float>(cam.m_zoom + static_cast<double>(Rotation));
  }
  if (HasContext()) Render_Frame();
}

void frm_main_t::Form_Activate() { Wheel_Hook(*this); }

void frm_main_t::Form_Deactivate() { Wheel_Unhook(); }

}  // namespace wv
