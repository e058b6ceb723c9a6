// The 3D view's keys and mouse on the real main window with its rendering
// context under Xvfb: every key of the view, the camera drags of each tool
// with both buttons and their cursors, the move drag in every view, picking
// through the mouse events the view's window receives (also on a screen with
// a scale factor), and the keyboard focus a click gives the view. The part
// files are written by our own writer.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "draw_test_support.h"
#include "model/app_globals.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "render/model_draw.h"
#include "render/ogl_graphics.h"
#include "render/render_frame.h"
#include "toolkit/key_codes.h"
#include "ui/frm_main.h"
#include "window_test_support.h"

namespace wv::test {
namespace {

namespace fs = std::filesystem;

// Face A (element 0) left of the origin, face B (element 1) right of it,
// both 30 units square at height 0; corner 0 of each is its lower left.
Model3DZ TwoFaces() {
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-40, -15, -10, 15, 0))});
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(10, -15, 40, 15, 0))});
  return b.Build();
}

struct Camera {
  float zoom, xpos, ypos, xrot, yrot, bank;
};

Camera CameraOf(const model& m) { return {m.m_zoom, m.m_xpos, m.m_ypos, m.m_xrot, m.m_yrot, m.m_bank}; }

void ExpectChange(const Camera& before, const Camera& after, const Camera& change) {
  EXPECT_FLOAT_EQ(after.zoom - before.zoom, change.zoom);
  EXPECT_FLOAT_EQ(after.xpos - before.xpos, change.xpos);
  EXPECT_FLOAT_EQ(after.ypos - before.ypos, change.ypos);
  EXPECT_FLOAT_EQ(after.xrot - before.xrot, change.xrot);
  EXPECT_FLOAT_EQ(after.yrot - before.yrot, change.yrot);
  EXPECT_FLOAT_EQ(after.bank - before.bank, change.bank);
}

class ViewInputTest : public WindowTest {
 protected:
  void SetUp() override {
    Start();
    SetDrawHook([this] {
      ++frames;
      Draw(TheModel());
    });
  }
  void TearDown() override {
    SetDrawHook(nullptr);
    WindowTest::TearDown();
  }

  void LoadTwoFaces() {
    const fs::path path = TempRoot() / "two_faces.3dz";
    ASSERT_TRUE(Save_3DZ(TwoFaces(), path.string()));
    ReplaceTheModel();
    TheModel().Load(path.string());
    ASSERT_EQ(TheModel().M_Type, kModel3DZ);
    frames = 0;
  }

  // The two faces in the Top view, the Elements tab shown.
  void TopViewOfTwoFaces() {
    LoadTwoFaces();
    Tab(kTabElements);
    W().mnu_v_top_Click();
  }

  // The view's logical pixel of a model point in a fixed view of zoom 125
  // (Top: +X right, +Y up), and in device pixels.
  QPointF Logical(double x, double y) {
    const double w = W().pic_render->ScaleWidth(), h = W().pic_render->ScaleHeight();
    const double perUnit = h / (2 * TheModel().m_zoom);
    return {w / 2 + x * perUnit, h / 2 - y * perUnit};
  }
  QPointF Device(double x, double y) { return Logical(x, y) * OGL.DevicePixelRatio(); }

  // A mouse event as the window system hands it to the view's own window.
  void SendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWindow* view = OGL.View();
    QMouseEvent e(type, at, view->mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(view, &e);
  }
  void Click(QPointF at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    SendMouse(QEvent::MouseButtonPress, at, button, button, modifiers);
    SendMouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
  }
  void SendKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent e(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(OGL.View(), &e);
  }

  // Two move events with the buttons held, in device pixels.
  void Drag(int16_t button, float x0, float y0, float dx, float dy) {
    W().pic_render_MouseMove(button, 0, x0, y0);
    W().pic_render_MouseMove(button, 0, x0 + dx, y0 + dy);
  }

  void Tab(int tab) { W().Tab_Edit->SetSelectedItem(tab); }

  // The Elements page shows the face of this element (its own face, as both
  // of the two are alone in theirs), a coloured polygon whose first corner
  // uses this node at this place.
  void ExpectPageShows(int element, int node, int x, int y, int z) {
    EXPECT_EQ(W().upd_3_elem->Value(), element);
    EXPECT_EQ(W().txt_3_elem->Text(), std::to_string(element));
    EXPECT_EQ(W().upd_3_pb->Value(), 0);
    EXPECT_EQ(W().cbo_3_type->Text(), "3 - Coloured Poly");
    EXPECT_EQ(W().txt_3_node(0).Text(), std::to_string(node));
    EXPECT_EQ(W().txt_3_x(0).Text(), std::to_string(x));
    EXPECT_EQ(W().txt_3_y(0).Text(), std::to_string(y));
    EXPECT_EQ(W().txt_3_z(0).Text(), std::to_string(z));
  }

  int frames = 0;
};

// ---------------------------------------------------------------------------
// Keys.

struct KeyCase {
  int qtKey;
  const char* text;
  bool (*check)(frm_main_t&);
};

TEST_F(ViewInputTest, EveryCommandKeyRunsItsHandlerWhateverTheCase) {
  const std::vector<KeyCase> cases = {
      {Qt::Key_R, "r", [](frm_main_t&) { return MouseMode == kMousePan; }},
      {Qt::Key_Q, "Q", [](frm_main_t&) { return MouseMode == kMouseZoom; }},
      {Qt::Key_B, "b", [](frm_main_t&) { return MouseMode == kMouseBank; }},
      {Qt::Key_M, "m", [](frm_main_t& w) { return MouseMode == kMouseMove && w.mnu_m_move->Checked(); }},
      {Qt::Key_A, "A", [](frm_main_t& w) { return MouseMode == kMousePick && w.tlb_main->Value("Pick") == 1; }},
      {Qt::Key_T, "t", [](frm_main_t& w) { return CurrentView == kViewTop && w.mnu_v_top->Checked(); }},
      {Qt::Key_L, "l", [](frm_main_t&) { return CurrentView == kViewLeft; }},
      {Qt::Key_F, "F", [](frm_main_t&) { return CurrentView == kViewFront; }},
      {Qt::Key_P, "p", [](frm_main_t&) { return CurrentView == kViewPerspective && TheModel().m_zoom == -250; }},
      {Qt::Key_T, "T", [](frm_main_t&) { return CurrentView == kViewTop; }},
      {Qt::Key_E, "e", [](frm_main_t& w) { return CurrentView == kViewPerspective && w.tlb_main->Value("Persp") == 1; }},
      {Qt::Key_N, "n", [](frm_main_t& w) { return w.mnu_v_nodes->Checked() && w.tlb_main->Value("Nodes") == 1; }},
      {Qt::Key_N, "N", [](frm_main_t& w) { return !w.mnu_v_nodes->Checked(); }},
      {Qt::Key_V, "v", [](frm_main_t& w) { return !w.mnu_v_texture->Checked() && w.tlb_main->Value("Texture") == 0; }},
      {Qt::Key_W, "w", [](frm_main_t& w) { return w.mnu_v_faces->Checked(); }},
      {Qt::Key_Y, "y", [](frm_main_t& w) { return ModifyAxis == kAxisY && w.mnu_m_a_y->Checked(); }},
      {Qt::Key_Z, "Z", [](frm_main_t& w) { return ModifyAxis == kAxisZ && w.tlb_main->Value("Z") == 1; }},
      {Qt::Key_X, "x", [](frm_main_t& w) { return ModifyAxis == kAxisX && w.mnu_m_a_x->Checked(); }},
      {Qt::Key_C, "c", [](frm_main_t&) { return TheModel().m_pilot == 1; }},
      {Qt::Key_C, "C", [](frm_main_t&) { return TheModel().m_pilot == 2; }},
      {Qt::Key_G, "g", [](frm_main_t&) { return TheModel().m_lg == 0; }},
      {Qt::Key_D, "d", [](frm_main_t&) { return TheModel().m_wing == 1; }},
  };
  LoadTwoFaces();
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.text);
    SendKey(c.qtKey, QString(c.text).at(0).isUpper() ? Qt::ShiftModifier : Qt::NoModifier, c.text);
    EXPECT_TRUE(c.check(W()));
  }
}

TEST_F(ViewInputTest, FunctionKeysChooseTheEditTabsAsAClickOnTheTabDoes) {
  for (int tab = 1; tab <= 7; ++tab) {
    SCOPED_TRACE(tab);
    SendKey(Qt::Key_F1 + tab - 1);
    EXPECT_EQ(W().Tab_Edit->SelectedItem(), tab);
    EXPECT_EQ(SelectionType, tab);
  }
  // F4 also turns the nodes on, as the tab does; again when it is chosen
  // while already shown.
  SendKey(Qt::Key_F4);
  W().mnu_v_nodes->SetChecked(false);
  SendKey(Qt::Key_F4);
  EXPECT_EQ(SelectionType, kTabNodes);
  EXPECT_TRUE(W().mnu_v_nodes->Checked());
}

struct ArrowCase {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  Camera change;
};

TEST_F(ViewInputTest, ArrowsStepThePerspectiveCameraAndNothingInAFixedView) {
  const std::vector<ArrowCase> cases = {
      {Qt::Key_Left, Qt::NoModifier, {0, 0, 0, -2, 0, 0}},
      {Qt::Key_Right, Qt::NoModifier, {0, 0, 0, 2, 0, 0}},
      {Qt::Key_Up, Qt::NoModifier, {0, 0, 0, 0, -2, 0}},
      {Qt::Key_Down, Qt::NoModifier, {0, 0, 0, 0, 2, 0}},
      {Qt::Key_Left, Qt::ControlModifier, {0, -2, 0, 0, 0, 0}},
      {Qt::Key_Right, Qt::ControlModifier, {0, 2, 0, 0, 0, 0}},
      {Qt::Key_Up, Qt::ControlModifier, {0, 0, 2, 0, 0, 0}},
      {Qt::Key_Down, Qt::ControlModifier, {0, 0, -2, 0, 0, 0}},
      {Qt::Key_Left, Qt::ShiftModifier, {0, 0, 0, 0, 0, -2}},
      {Qt::Key_Right, Qt::ShiftModifier, {0, 0, 0, 0, 0, 2}},
      // Shift before Ctrl; Up and Down know no Shift.
      {Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier, {0, 0, 0, 0, 0, 2}},
      {Qt::Key_Up, Qt::ShiftModifier, {0, 0, 0, 0, -2, 0}},
      {Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier, {0, 0, -2, 0, 0, 0}},
      {Qt::Key_Left, Qt::AltModifier, {0, 0, 0, -2, 0, 0}},
  };
  W().mnu_v_persp_Click();
  frames = 0;
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.qtKey << " " << c.modifiers.toInt());
    const Camera before = CameraOf(TheModel());
    SendKey(c.qtKey, c.modifiers);
    ExpectChange(before, CameraOf(TheModel()), c.change);
  }
  // The key draws no frame of its own.
  EXPECT_EQ(frames, 0);
  W().mnu_v_top_Click();
  TheModel().m_xpos = 3;
  frames = 0;
  for (const ArrowCase& c : cases) {
    const Camera before = CameraOf(TheModel());
    SendKey(c.qtKey, c.modifiers);
    const Camera after = CameraOf(TheModel());
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  }
  EXPECT_EQ(frames, 0);
}

TEST_F(ViewInputTest, KeypadPlusZoomsInAndMinusOutInBothKindsOfView) {
  W().mnu_v_persp_Click();
  SendKey(Qt::Key_Plus, Qt::KeypadModifier, "+");
  EXPECT_FLOAT_EQ(TheModel().m_zoom, -249);
  SendKey(Qt::Key_Minus, Qt::KeypadModifier, "-");
  SendKey(Qt::Key_Minus, Qt::KeypadModifier, "-");
  EXPECT_FLOAT_EQ(TheModel().m_zoom, -251);
  // The main keyboard's + and - are no zoom keys.
  SendKey(Qt::Key_Plus, Qt::NoModifier, "+");
  SendKey(Qt::Key_Minus, Qt::NoModifier, "-");
  EXPECT_FLOAT_EQ(TheModel().m_zoom, -251);

  W().mnu_v_front_Click();
  SendKey(Qt::Key_Plus, Qt::KeypadModifier, "+");
  EXPECT_FLOAT_EQ(TheModel().m_zoom, 124);
  SendKey(Qt::Key_Minus, Qt::KeypadModifier, "-");
  SendKey(Qt::Key_Minus, Qt::KeypadModifier, "-");
  EXPECT_FLOAT_EQ(TheModel().m_zoom, 126);
  // Any key in a fixed view sets the projection again from the camera.
  TheModel().m_zoom = 40;
  SendKey(Qt::Key_S, Qt::NoModifier, "s");
  GLdouble p[16];
  glGetDoublev(GL_PROJECTION_MATRIX, p);
  const double aspect = static_cast<double>(W().pic_render->ScaleWidth()) / W().pic_render->ScaleHeight();
  EXPECT_NEAR(p[5], 2.0 / (-80), 1e-9);
  EXPECT_NEAR(p[0], 2.0 / (-2 * aspect * 40), 1e-6);
}

// ---------------------------------------------------------------------------
// Camera drags.

struct DragCase {
  const char* name;
  void (frm_main_t::*tool)();
  bool perspective;
  int16_t button;
  Camera change;  // for a drag of 10 right and 6 down
  int frames;     // frames drawn by the two moves
  const char* cursor;  // during the drag; nullptr: the tool's own
};

const std::vector<DragCase>& DragCases() {
  using F = frm_main_t;
  static const std::vector<DragCase> cases = {
      {"PanLeftFixed", &F::mnu_v_pan_Click, false, kLeftButton, {0, -2.5f, -1.5f, 0, 0, 0}, 2, nullptr},
      {"PanLeftPerspective", &F::mnu_v_pan_Click, true, kLeftButton, {0, 5, -3, 0, 0, 0}, 2, nullptr},
      {"PanRightFixed", &F::mnu_v_pan_Click, false, kRightButton, {1.5f, 0, 0, 0, 0, 0}, 2, "CUR_ZOOM"},
      {"PanRightPerspective", &F::mnu_v_pan_Click, true, kRightButton, {0, 0, 0, 10, -6, 0}, 2, "CUR_ROTATE"},
      {"RotateLeftFixed", &F::mnu_v_rotate_Click, false, kLeftButton, {0, 0, 0, 0, 0, 0}, 2, nullptr},
      {"RotateLeftPerspective", &F::mnu_v_rotate_Click, true, kLeftButton, {0, 0, 0, 10, -6, 0}, 2, nullptr},
      {"RotateRightFixed", &F::mnu_v_rotate_Click, false, kRightButton, {0, -2.5f, -1.5f, 0, 0, 0}, 2, "CUR_PAN"},
      {"RotateRightPerspective", &F::mnu_v_rotate_Click, true, kRightButton, {0, 5, -3, 0, 0, 0}, 2, "CUR_PAN"},
      {"ZoomLeftFixed", &F::mnu_v_zoom_Click, false, kLeftButton, {1.5f, 0, 0, 0, 0, 0}, 2, nullptr},
      {"ZoomLeftPerspective", &F::mnu_v_zoom_Click, true, kLeftButton, {6, 0, 0, 0, 0, 0}, 2, nullptr},
      {"ZoomRightFixed", &F::mnu_v_zoom_Click, false, kRightButton, {0, 0, 0, 0, 0, 0}, 0, nullptr},
      {"ZoomRightPerspective", &F::mnu_v_zoom_Click, true, kRightButton, {0, 0, 0, 0, 0, 0}, 0, nullptr},
      {"BankLeftFixed", &F::mnu_v_bank_Click, false, kLeftButton, {0, 0, 0, 0, 0, 0}, 2, nullptr},
      {"BankLeftPerspective", &F::mnu_v_bank_Click, true, kLeftButton, {0, 0, 0, 0, 0, 10}, 2, nullptr},
      {"BankRightFixed", &F::mnu_v_bank_Click, false, kRightButton, {0, 0, 0, 0, 0, 0}, 0, nullptr},
      {"BankRightPerspective", &F::mnu_v_bank_Click, true, kRightButton, {0, 0, 0, 10, -6, 0}, 2, "CUR_ROTATE"},
      {"PickLeftFixed", &F::mnu_m_pick_Click, false, kLeftButton, {0, 0, 0, 0, 0, 0}, 0, nullptr},
      {"PickRightPerspective", &F::mnu_m_pick_Click, true, kRightButton, {0, 0, 0, 0, 0, 0}, 0, nullptr},
      {"MoveRightFixed", &F::mnu_m_move_Click, false, kRightButton, {0, 0, 0, 0, 0, 0}, 0, nullptr},
      {"MoveRightPerspective", &F::mnu_m_move_Click, true, kRightButton, {0, 0, 0, 0, 0, 0}, 0, nullptr},
  };
  return cases;
}

class CameraDrag : public ViewInputTest, public testing::WithParamInterface<DragCase> {};

TEST_P(CameraDrag, MovesTheCameraAsTheToolAndButtonSay) {
  const DragCase& c = GetParam();
  LoadTwoFaces();
  if (c.perspective)
    W().mnu_v_persp_Click();
  else
    W().mnu_v_top_Click();
  (W().*c.tool)();
  const QImage toolCursor = W().pic_render->cursor().pixmap().toImage();
  const Qt::CursorShape toolShape = W().pic_render->cursor().shape();
  // A move without a button first: every drag starts afresh.
  W().pic_render_MouseMove(0, 0, 50, 50);
  const Camera before = CameraOf(TheModel());
  frames = 0;
  Drag(c.button, 100, 100, 10, 6);
  ExpectChange(before, CameraOf(TheModel()), c.change);
  EXPECT_EQ(frames, c.frames);
  if (c.cursor) {
    EXPECT_EQ(W().pic_render->cursor().pixmap().toImage(), W().ImgLst_Toolbar->Pixmap(c.cursor).toImage());
  } else {
    EXPECT_EQ(W().pic_render->cursor().shape(), toolShape);
  }
  // The release puts the tool's cursor back.
  W().pic_render_MouseUp(c.button, 0, 110, 106);
  EXPECT_EQ(W().pic_render->cursor().shape(), toolShape);
  EXPECT_EQ(W().pic_render->cursor().pixmap().toImage(), toolCursor);
  if (!c.perspective) {
    // The fixed view's box follows the camera.
    GLdouble p[16];
    glGetDoublev(GL_PROJECTION_MATRIX, p);
    EXPECT_NEAR(p[5], 2.0 / (-2 * TheModel().m_zoom), 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(ToolsAndButtons, CameraDrag, testing::ValuesIn(DragCases()),
                         [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(ViewInputTest, TheDragMemoryStartsEachDragAfresh) {
  LoadTwoFaces();
  W().mnu_v_persp_Click();
  W().mnu_v_rotate_Click();
  W().pic_render_MouseMove(kLeftButton, 0, 10, 10);
  EXPECT_EQ(W().lastX, 10);
  EXPECT_EQ(W().lastY, 10);
  // The middle button and two buttons at once end the drag.
  W().pic_render_MouseMove(kMiddleButton, 0, 20, 20);
  EXPECT_EQ(W().lastX, -1);
  EXPECT_EQ(W().lastY, -1);
  W().pic_render_MouseMove(kLeftButton, 0, 10, 10);
  W().pic_render_MouseMove(kLeftButton | kRightButton, 0, 20, 20);
  EXPECT_EQ(W().lastX, -1);
  // The Zoom tool keeps the vertical position only.
  W().mnu_v_zoom_Click();
  W().pic_render_MouseMove(kLeftButton, 0, 30, 40);
  EXPECT_EQ(W().lastX, -1);
  EXPECT_EQ(W().lastY, 40);
  // A left drag in the Pick tool changes nothing and keeps no position.
  W().mnu_m_pick_Click();
  const Camera before = CameraOf(TheModel());
  Drag(kLeftButton, 0, 0, 30, 30);
  EXPECT_EQ(W().lastX, -1);
  EXPECT_EQ(W().lastY, -1);
  const Camera after = CameraOf(TheModel());
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST_F(ViewInputTest, DragsDoNothingWhileNoModelIsLoaded) {
  W().mnu_v_rotate_Click();
  const Camera before = CameraOf(TheModel());
  Drag(kLeftButton, 0, 0, 30, 30);
  W().pic_render_MouseMove(0, 0, 5, 5);
  const Camera after = CameraOf(TheModel());
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(W().lastX, -1);
}

// ---------------------------------------------------------------------------
// The move drag.

struct MoveCase {
  const char* name;
  void (frm_main_t::*view)();
  void (frm_main_t::*axis)();
  float dx, dy;
  int dX, dY, dZ;  // of every node of the face
};

const std::vector<MoveCase>& MoveCases() {
  using F = frm_main_t;
  static const std::vector<MoveCase> cases = {
      // In perspective both directions act on the one axis.
      {"PerspectiveX", &F::mnu_v_persp_Click, &F::mnu_m_a_x_Click, 10, 5, 15, 0, 0},
      {"PerspectiveY", &F::mnu_v_persp_Click, &F::mnu_m_a_y_Click, -4, 6, 0, 2, 0},
      {"PerspectiveZ", &F::mnu_v_persp_Click, &F::mnu_m_a_z_Click, 3, 3, 0, 0, 6},
      {"TopYAcross", &F::mnu_v_top_Click, &F::mnu_m_a_y_Click, 10, 0, 0, -10, 0},
      {"TopYDown", &F::mnu_v_top_Click, &F::mnu_m_a_y_Click, 0, 10, 0, 0, 0},
      {"TopXDown", &F::mnu_v_top_Click, &F::mnu_m_a_x_Click, 0, 10, -10, 0, 0},
      {"TopXAcross", &F::mnu_v_top_Click, &F::mnu_m_a_x_Click, 10, 0, 0, 0, 0},
      {"TopZ", &F::mnu_v_top_Click, &F::mnu_m_a_z_Click, 10, 10, 0, 0, 0},
      {"LeftXAcross", &F::mnu_v_left_Click, &F::mnu_m_a_x_Click, 10, 0, -10, 0, 0},
      {"LeftXDown", &F::mnu_v_left_Click, &F::mnu_m_a_x_Click, 0, 10, 0, 0, 0},
      {"LeftZDown", &F::mnu_v_left_Click, &F::mnu_m_a_z_Click, 0, 10, 0, 0, -10},
      {"LeftY", &F::mnu_v_left_Click, &F::mnu_m_a_y_Click, 10, 10, 0, 0, 0},
      {"FrontYAcross", &F::mnu_v_front_Click, &F::mnu_m_a_y_Click, -7, 0, 0, 7, 0},
      {"FrontZDown", &F::mnu_v_front_Click, &F::mnu_m_a_z_Click, 4, -3, 0, 0, 3},
      {"FrontX", &F::mnu_v_front_Click, &F::mnu_m_a_x_Click, 10, 10, 0, 0, 0},
      {"UndersideX", &F::mnu_v_underside_Click, &F::mnu_m_a_x_Click, 10, 10, 0, 0, 0},
      {"UndersideY", &F::mnu_v_underside_Click, &F::mnu_m_a_y_Click, 10, 10, 0, 0, 0},
      {"RightZ", &F::mnu_v_right_Click, &F::mnu_m_a_z_Click, 10, 10, 0, 0, 0},
      {"RightX", &F::mnu_v_right_Click, &F::mnu_m_a_x_Click, 10, 10, 0, 0, 0},
      {"BackY", &F::mnu_v_back_Click, &F::mnu_m_a_y_Click, 10, 10, 0, 0, 0},
      {"BackZ", &F::mnu_v_back_Click, &F::mnu_m_a_z_Click, 10, 10, 0, 0, 0},
  };
  return cases;
}

class MoveDrag : public ViewInputTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(MoveDrag, MovesTheSelectedFaceAlongTheAxisAsTheViewPairsThem) {
  const MoveCase& c = GetParam();
  LoadTwoFaces();
  Tab(kTabElements);
  (W().*c.view)();
  (W().*c.axis)();
  W().mnu_m_move_Click();
  // Face B chosen on the page, which shows it before the drag.
  W().upd_3_elem->SetValue(1);
  ASSERT_EQ(TheModel().m_currelem, 100);
  const Model3DZ before = TheModel().Slot3DZ(0);
  W().pic_render_MouseMove(0, 0, 50, 50);
  frames = 0;
  Drag(kLeftButton, 200, 150, c.dx, c.dy);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(W().lastX, 200 + c.dx);
  EXPECT_EQ(W().lastY, 150 + c.dy);
  const Model3DZ& after = TheModel().Slot3DZ(0);
  for (int n = 0; n < after.Header.NumNodes; ++n) {
    SCOPED_TRACE(n);
    // Nodes 4 to 7 are face B's; face A's stay.
    const bool moved = n >= 4;
    EXPECT_EQ(after.Nodes(n).X - before.Nodes(n).X, moved ? c.dX : 0);
    EXPECT_EQ(after.Nodes(n).Y - before.Nodes(n).Y, moved ? c.dY : 0);
    EXPECT_EQ(after.Nodes(n).Z - before.Nodes(n).Z, moved ? c.dZ : 0);
  }
  // The drag's refill shows where the face's first corner is now.
  const Node3DZ& corner = after.Nodes(4);
  ExpectPageShows(1, 4, corner.X, corner.Y, corner.Z);
}

INSTANTIATE_TEST_SUITE_P(ViewsAndAxes, MoveDrag, testing::ValuesIn(MoveCases()),
                         [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(ViewInputTest, WithNoFaceSelectedTheMoveDragDoesNothingAndDrawsNothing) {
  LoadTwoFaces();
  Tab(kTabElements);
  W().mnu_v_persp_Click();
  W().mnu_m_move_Click();
  ASSERT_EQ(TheModel().m_currelem, -1);
  const Model3DZ before = TheModel().Slot3DZ(0);
  frames = 0;
  Drag(kLeftButton, 200, 150, 10, 10);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(W().lastX, -1);
  EXPECT_EQ(TheModel().Slot3DZ(0).Nodes, before.Nodes);
}

TEST_F(ViewInputTest, OnTheNodesTabTheDragStepsTheSelectedNodesUpDown) {
  LoadTwoFaces();
  Tab(kTabNodes);
  W().mnu_v_top_Click();
  W().mnu_m_a_y_Click();
  W().mnu_m_move_Click();
  // No face is selected; the node is, and it is what the drag moves.
  ASSERT_EQ(TheModel().m_currelem, -1);
  TheModel().m_currnode = 2;
  const int32_t y = W().upd_4_y->Value();
  frames = 0;
  Drag(kLeftButton, 200, 150, 10, 0);
  EXPECT_EQ(W().upd_4_y->Value(), y - 10);
  EXPECT_EQ(frames, 2);
  // Without a node selected nothing moves, even with a face selected.
  TheModel().m_currnode = -1;
  TheModel().m_currelem = 0;
  W().pic_render_MouseMove(0, 0, 0, 0);
  frames = 0;
  Drag(kLeftButton, 200, 150, 10, 0);
  EXPECT_EQ(W().upd_4_y->Value(), y - 10);
  EXPECT_EQ(frames, 0);
}

TEST_F(ViewInputTest, AMoveThatWouldLeaveSixteenBitsMovesNothing) {
  LoadTwoFaces();
  Tab(kTabElements);
  W().mnu_v_persp_Click();
  W().mnu_m_a_x_Click();
  W().mnu_m_move_Click();
  TheModel().m_currelem = 100;
  TheModel().Slot3DZ(0).Nodes(6).X = 32760;
  const Model3DZ before = TheModel().Slot3DZ(0);
  Drag(kLeftButton, 200, 150, 10, 0);
  EXPECT_EQ(TheModel().Slot3DZ(0).Nodes, before.Nodes);
  W().pic_render_MouseMove(0, 0, 0, 0);
  Drag(kLeftButton, 200, 150, 7, 0);
  EXPECT_EQ(TheModel().Slot3DZ(0).Nodes(6).X, 32767);
  EXPECT_EQ(TheModel().Slot3DZ(0).Nodes(4).X, before.Nodes(4).X + 7);
}

// ---------------------------------------------------------------------------
// Picking through the view's window.

TEST_F(ViewInputTest, AClickInThePickToolSelectsTheFaceUnderTheCursor) {
  TopViewOfTwoFaces();
  ASSERT_EQ(MouseMode, kMousePick);
  Click(Logical(25, 0));
  EXPECT_EQ(TheModel().m_currelem, 100);
  ExpectPageShows(1, 4, 10, -15, 0);
  // Any button picks.
  Click(Logical(-25, 0), Qt::RightButton);
  EXPECT_EQ(TheModel().m_currelem, 0);
  ExpectPageShows(0, 0, -40, -15, 0);
  // A click on nothing selects nothing; the page keeps the last face.
  Click(Logical(0, 40));
  EXPECT_EQ(TheModel().m_currelem, -1);
  EXPECT_EQ(TheModel().m_currnode, -1);
  ExpectPageShows(0, 0, -40, -15, 0);
}

TEST_F(ViewInputTest, InTheMoveToolCtrlAloneMakesTheReleaseAPick) {
  TopViewOfTwoFaces();
  W().mnu_m_move_Click();
  Click(Logical(25, 0), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(TheModel().m_currelem, -1);
  Click(Logical(25, 0));
  EXPECT_EQ(TheModel().m_currelem, -1);
  Click(Logical(25, 0), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(TheModel().m_currelem, 100);
}

TEST_F(ViewInputTest, APressOnTheGizmosYHandleMakesYTheAxisInMenuAndToolbar) {
  TopViewOfTwoFaces();
  W().mnu_m_move_Click();
  TheModel().m_currelem = 100;
  ASSERT_EQ(ModifyAxis, kAxisX);
  // Face B's corner 0 is (10, -15); the Y handle runs 10 units up from it.
  SendMouse(QEvent::MouseButtonPress, Logical(10, -10), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(ModifyAxis, kAxisY);
  EXPECT_TRUE(W().mnu_m_a_y->Checked());
  EXPECT_FALSE(W().mnu_m_a_x->Checked());
  EXPECT_EQ(W().tlb_main->Value("Y"), 1);
  EXPECT_EQ(W().tlb_main->Value("X"), 0);
  SendMouse(QEvent::MouseButtonRelease, Logical(10, -10), Qt::LeftButton, Qt::NoButton);
  // A press on empty space changes nothing.
  SendMouse(QEvent::MouseButtonPress, Logical(0, 45), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(ModifyAxis, kAxisY);
  SendMouse(QEvent::MouseButtonRelease, Logical(0, 45), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(TheModel().m_currelem, 100);
}

TEST_F(ViewInputTest, AClickGivesTheViewTheKeyboard) {
  LoadTwoFaces();
  W().cbo_1_3dz->setFocus();
  ASSERT_NE(W().focusWidget(), W().pic_render);
  Click(Logical(0, 45));
  EXPECT_EQ(W().focusWidget(), W().pic_render);
  SendKey(Qt::Key_L, Qt::NoModifier, "l");
  EXPECT_EQ(CurrentView, kViewLeft);
  // A key the window system gives the main window goes to the view too, now
  // that it has the focus; only while the window is the active one, which the
  // other windows on a shared display may not let it become.
  W().activateWindow();
  if (WaitFor([&] { return W().isActiveWindow(); }, 2000)) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, "t");
    QCoreApplication::sendEvent(W().windowHandle(), &key);
    EXPECT_EQ(CurrentView, kViewTop);
  }
}

// Run once more with QT_SCALE_FACTOR=2: the view then has two device pixels
// to a logical one, and a click must still pick what lies under it.
TEST_F(ViewInputTest, ScaledScreenPicksTheFaceUnderTheCursor) {
  const char* factor = std::getenv("QT_SCALE_FACTOR");
  if (factor && std::string(factor) == "2") {
    EXPECT_DOUBLE_EQ(OGL.DevicePixelRatio(), 2.0);
  }
  TopViewOfTwoFaces();
  // Just inside each side edge of the faces, and just outside it.
  struct Probe {
    double inside, outside;
    int16_t face;
  };
  for (const Probe& p : {Probe{-38, -42, 0}, Probe{-12, -8, 0}, Probe{12, 8, 100}, Probe{38, 42, 100}}) {
    SCOPED_TRACE(p.inside);
    Click(Logical(p.inside, 13));
    EXPECT_EQ(TheModel().m_currelem, p.face);
    Click(Logical(p.outside, 13));
    EXPECT_EQ(TheModel().m_currelem, -1);
  }
}

TEST_F(ViewInputTest, ScaledScreenDragsMoveByTheDevicePixelsCovered) {
  TopViewOfTwoFaces();
  W().mnu_m_a_y_Click();
  W().mnu_m_move_Click();
  TheModel().m_currelem = 0;
  const int16_t y0 = TheModel().Slot3DZ(0).Nodes(0).Y;
  SendMouse(QEvent::MouseMove, QPointF(100, 100), Qt::NoButton, Qt::LeftButton);
  SendMouse(QEvent::MouseMove, QPointF(110, 100), Qt::NoButton, Qt::LeftButton);
  const auto expected = static_cast<int>(std::lround(-10 * OGL.DevicePixelRatio()));
  EXPECT_EQ(TheModel().Slot3DZ(0).Nodes(0).Y - y0, expected);
}

}  // namespace
}  // namespace wv::test

int main(int argc, char** argv) { return wv::test::RunWindowTests(argc, argv, "/tmp/wv_view_input_XXXXXX"); }
