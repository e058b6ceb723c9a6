// The 3D view's keyboard and mouse: keys for tools, views, options, axes,
// display states, edit tabs and camera steps; drags that move the camera or
// the selection; picking on press and release.

#include <array>
#include <cmath>

#include "base/numeric.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "render/ogl_graphics.h"
#include "render/picking.h"
#include "render/render_frame.h"
#include "toolkit/key_codes.h"
#include "ui/frm_main.h"

namespace wv {

namespace {

// Virtual-key codes the view reacts to.
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyF1 = 112;
constexpr int kKeyPadPlus = 107;
constexpr int kKeyPadMinus = 109;

// One press of an arrow turns the camera by 2 degrees or pans it by 2 units.
constexpr float kArrowStep = 2;

struct CameraStep {
  float model::*variable;  // nullptr: as without a modifier
  float sign;
};

struct ArrowKey {
  int key;
  CameraStep plain, ctrl, shift;
};

constexpr std::array<ArrowKey, 4> kArrows{{
    {kKeyLeft, {&model::m_xrot, -1}, {&model::m_xpos, -1}, {&model::m_bank, -1}},
    {kKeyRight, {&model::m_xrot, +1}, {&model::m_xpos, +1}, {&model::m_bank, +1}},
    {kKeyUp, {&model::m_yrot, -1}, {&model::m_ypos, +1}, {nullptr, 0}},
    {kKeyDown, {&model::m_yrot, +1}, {&model::m_ypos, -1}, {nullptr, 0}},
}};

struct CommandKey {
  int key;
  void (frm_main_t::*handler)();
};

// Letters by key code: upper and lower case are the same key.
constexpr std::array<CommandKey, 19> kCommandKeys{{
    {'A', &frm_main_t::mnu_m_pick_Click},
    {'B', &frm_main_t::mnu_v_bank_Click},
    {'C', &frm_main_t::StepPilotState},
    {'D', &frm_main_t::StepWingState},
    {'E', &frm_main_t::mnu_v_zoomextents_Click},
    {'F', &frm_main_t::mnu_v_front_Click},
    {'G', &frm_main_t::StepGearState},
    {'L', &frm_main_t::mnu_v_left_Click},
    {'M', &frm_main_t::mnu_m_move_Click},
    {'N', &frm_main_t::mnu_v_nodes_Click},
    {'P', &frm_main_t::mnu_v_persp_Click},
    {'Q', &frm_main_t::mnu_v_zoom_Click},
    {'R', &frm_main_t::mnu_v_pan_Click},
    {'T', &frm_main_t::mnu_v_top_Click},
    {'V', &frm_main_t::mnu_v_texture_Click},
    {'W', &frm_main_t::mnu_v_faces_Click},
    {'X', &frm_main_t::mnu_m_a_x_Click},
    {'Y', &frm_main_t::mnu_m_a_y_Click},
    {'Z', &frm_main_t::mnu_m_a_z_Click},
}};

bool Perspective() { return CurrentView == kViewPerspective; }

// Frames need the rendering context; before it exists there is nothing to
// draw into.
void FrameNow() {
  if (OGL.Context()) Render_Frame();
}

// The mouse position as picking takes it: rounded down to a whole pixel.
int16_t WholePixel(float v) { return ToInt16(std::floor(v)); }

void Step(model& doc, const CameraStep& step) {
  doc.*step.variable = doc.*step.variable + step.sign * kArrowStep;
}

}  // namespace

// ---------------------------------------------------------------------------
// Keys.

void frm_main_t::pic_render_KeyDown(int16_t KeyCode, int16_t Shift) {
  model& doc = TheModel();
  if (Perspective()) {
    for (const ArrowKey& arrow : kArrows) {
      if (arrow.key != KeyCode) continue;
      // Shift is asked first, so Shift+Ctrl banks; Up and Down know no Shift.
      if ((Shift & kShiftMask) && arrow.shift.variable)
        Step(doc, arrow.shift);
      else if (Shift & kCtrlMask)
        Step(doc, arrow.ctrl);
      else
        Step(doc, arrow.plain);
    }
  }

  if (KeyCode >= kKeyF1 && KeyCode < kKeyF1 + kPageCount) {
    const int tab = KeyCode - kKeyF1 + 1;
    // Choosing another tab runs the tab switch through the strip's click;
    // the tab already shown is switched to as a click on it would be.
    if (Tab_Edit->SelectedItem() == tab)
      Tab_Edit_Click();
    else
      Tab_Edit->SetSelectedItem(tab);
  }
  for (const CommandKey& command : kCommandKeys) {
    if (command.key == KeyCode) (this->*command.handler)();
  }

  // The keypad's + zooms in and its - out, one unit a press, in both kinds of
  // view. A fixed view takes its projection again on every key.
  const int d = KeyCode == kKeyPadPlus ? 1 : KeyCode == kKeyPadMinus ? -1 : 0;
  if (!Perspective()) {
    doc.m_zoom = doc.m_zoom - static_cast<float>(d);
    SetOrtho(doc.m_zoom, doc.m_xpos, doc.m_ypos);
  } else {
    doc.m_zoom = doc.m_zoom + static_cast<float>(d);
  }
}

// ---------------------------------------------------------------------------
// Mouse.

void frm_main_t::pic_render_MouseDown(int16_t /*Button*/, int16_t /*Shift*/, float X, float Y) {
  if (MouseMode == kMouseMove) ProcessSelectionMove(TheModel(), WholePixel(X), WholePixel(Y));
}

void frm_main_t::pic_render_MouseUp(int16_t /*Button*/, int16_t Shift, float X, float Y) {
  if (MouseMode == kMousePick || (MouseMode == kMouseMove && Shift == kCtrlMask))
    ProcessSelection(TheModel(), WholePixel(X), WholePixel(Y));
  // Undoes the cursors of right-button drags.
  RestoreToolCursor();
}

namespace {

// The camera drags, in the view's pixels: one pixel pans a quarter unit in a
// fixed view and half a unit in perspective, turns one degree, zooms a
// quarter unit in a fixed view and one unit in perspective.
constexpr double kFixedPan = 0.25;
constexpr double kPerspectivePan = 0.5;
constexpr double kFixedZoom = 0.25;

float Plus(float v, double d) { return static_cast<float>(v + d); }

}  // namespace

void frm_main_t::pic_render_MouseMove(int16_t Button, int16_t /*Shift*/, float X, float Y) {
  model& cam = TheModel();
  if (cam.M_Type == kModelNone) return;
  const float dX = X - lastX;
  const float dY = Y - lastY;

  // Pans by the drag since the last move; a drag's first move only records.
  const auto pan = [&] {
    if (lastY == -1) return;
    if (!Perspective()) {
      cam.m_xpos = Plus(cam.m_xpos, -kFixedPan * dX);
      cam.m_ypos = Plus(cam.m_ypos, -kFixedPan * dY);
      SetOrtho(cam.m_zoom, cam.m_xpos, cam.m_ypos);
    } else {
      cam.m_xpos = Plus(cam.m_xpos, kPerspectivePan * dX);
      cam.m_ypos = Plus(cam.m_ypos, -kPerspectivePan * dY);
    }
  };
  const auto rotate = [&] {
    if (lastX == -1) return;
    cam.m_xrot = cam.m_xrot + dX;
    cam.m_yrot = cam.m_yrot - dY;
  };
  const auto recordAndRender = [&] {
    lastX = X;
    lastY = Y;
    FrameNow();
  };

  if (Button != kLeftButton && Button != kRightButton) {
    lastX = lastY = -1;
    return;
  }

  if (Button == kLeftButton) {
    switch (MouseMode) {
      case kMouseZoom:
        // The zoom follows the vertical drag only.
        if (lastY != -1) {
          if (Perspective()) {
            cam.m_zoom = cam.m_zoom + dY;
          } else {
            cam.m_zoom = Plus(cam.m_zoom, kFixedZoom * dY);
            SetOrtho(cam.m_zoom, cam.m_xpos, cam.m_ypos);
          }
        }
        lastY = Y;
        FrameNow();
        return;
      case kMousePan:
        pan();
        recordAndRender();
        return;
      case kMouseRotate:
        if (Perspective()) rotate();
        recordAndRender();
        return;
      case kMouseBank:
        if (lastX != -1 && Perspective()) cam.m_bank = cam.m_bank + dX;
        recordAndRender();
        return;
      case kMouseMove:
        MoveDrag(X, Y);
        return;
      default:
        lastX = lastY = -1;
        return;
    }
  }

  // The right button: the other gesture of the tool, shown by its cursor
  // until the release puts the tool's own back.
  if (Perspective() && (MouseMode == kMousePan || MouseMode == kMouseBank)) {
    SetViewCursorImage("CUR_ROTATE");
    rotate();
    recordAndRender();
  } else if (!Perspective() && MouseMode == kMousePan) {
    SetViewCursorImage("CUR_ZOOM");
    if (lastY != -1) {
      cam.m_zoom = Plus(cam.m_zoom, kFixedZoom * dY);
      SetOrtho(cam.m_zoom, cam.m_xpos, cam.m_ypos);
    }
    lastY = Y;
    FrameNow();
  } else if (MouseMode == kMouseRotate) {
    SetViewCursorImage("CUR_PAN");
    pan();
    recordAndRender();
  }
}

// ---------------------------------------------------------------------------
// The move drag.

namespace {

// Which drag direction moves along which axis in which view, and with which
// sign; perspective moves along any axis by both. Other views and pairs move
// nothing.
struct MovePair {
  int16_t view;
  int16_t axis;
};
constexpr std::array<MovePair, 3> kHorizontalPairs{{{kViewTop, kAxisY}, {kViewLeft, kAxisX}, {kViewFront, kAxisY}}};
constexpr std::array<MovePair, 3> kVerticalPairs{{{kViewTop, kAxisX}, {kViewLeft, kAxisZ}, {kViewFront, kAxisZ}}};

// The distance a drag of d pixels moves: one unit per pixel, whatever the
// zoom.
int16_t MoveDistance(const std::array<MovePair, 3>& pairs, float d) {
  if (Perspective()) return ToInt16(d);
  for (const MovePair& pair : pairs)
    if (pair.view == CurrentView && pair.axis == ModifyAxis) return ToInt16(-d);
  return 0;
}

// What the drag moves is what the tab shows selected: on the Nodes tab the
// node (the face selection says nothing there), elsewhere the face.
bool SomethingToMove(const model& doc) {
  if (SelectionType == kTabNodes) return doc.m_currnode != -1;
  return doc.m_currelem != -1;
}

void MoveSelection(model& doc, int16_t distance) {
  if (distance == 0) return;
  if (SelectionType == kTabElements)
    doc.MoveElement(doc.m_currelem, ModifyAxis, distance);
  else if (SelectionType == kTabNodes)
    doc.MoveNode(doc.m_currnode, ModifyAxis, distance);
}

}  // namespace

void frm_main_t::MoveDrag(float X, float Y) {
  model& doc = TheModel();
  if (!SomethingToMove(doc)) return;
  if (lastX != -1) MoveSelection(doc, MoveDistance(kHorizontalPairs, X - lastX));
  if (lastY != -1) MoveSelection(doc, MoveDistance(kVerticalPairs, Y - lastY));
  lastX = X;
  lastY = Y;
  FrameNow();
  doc.WriteInfo(kTabElements);
}

// ---------------------------------------------------------------------------
// Binding.

void frm_main_t::BindViewInput() {
  // The handlers work in the pixels of the GL surface, so that on a scaled
  // screen a pick lands under the cursor and a drag moves by what it covers.
  const auto device = [](float v) { return static_cast<float>(v * OGL.DevicePixelRatio()); };
  pic_render->onMouseDown = [this, device](int button, int shift, float x, float y) {
    // A click into the 3D view gives it the keyboard.
    pic_render->setFocus(Qt::MouseFocusReason);
    pic_render_MouseDown(static_cast<int16_t>(button), static_cast<int16_t>(shift), device(x), device(y));
  };
  pic_render->onMouseMove = [this, device](int button, int shift, float x, float y) {
    pic_render_MouseMove(static_cast<int16_t>(button), static_cast<int16_t>(shift), device(x), device(y));
  };
  pic_render->onMouseUp = [this, device](int button, int shift, float x, float y) {
    pic_render_MouseUp(static_cast<int16_t>(button), static_cast<int16_t>(shift), device(x), device(y));
  };
  pic_render->onKeyDown = [this](int key, int shift) {
    pic_render_KeyDown(static_cast<int16_t>(key), static_cast<int16_t>(shift));
  };
}

}  // namespace wv
