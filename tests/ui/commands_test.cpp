// The main window's commands run on the real window: tools, axes and views
// keep their global, check marks and toolbar buttons in step; the fixed views'
// projection and rotation show the model's axes as designed; the wheel; the
// display-state buttons; loading, saving and the exit question through the
// handlers with scripted file dialogs, on part files written by our own writer
// into a temporary folder.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QCursor>
#include <QTabBar>
#include <QWheelEvent>
#include <QWindow>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/settings.h"
#include "app/startup.h"
#include "model/app_globals.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "model/project_info.h"
#include "render/model_draw.h"
#include "render/ogl_graphics.h"
#include "render/render_frame.h"
#include "render/view_options.h"
#include "toolkit/file_dialog.h"
#include "toolkit/qt_message_sink.h"
#include "tools/sample_aircraft.h"
#include "ui/frm_main.h"
#include "ui/mouse_wheel_code.h"
#include "window_test_support.h"

namespace wv::test {
namespace {

namespace fs = std::filesystem;

// Answers the window's file dialog from a queue ("" = cancelled; an empty
// queue cancels) and records every request.
class ScriptedFileDialog {
 public:
  // The hook captures this object's address, which is why copying is deleted: a copy would restore
  // the hook a second time while the captured address still meant the first object.
  ScriptedFileDialog() {
    previous_ = SetFileDialogHook([this](const FileDialogRequest& r) {
      // Recorded before the queue is looked at, so a cancelled dialog counts as a request too.
      requests.push_back(r);
      // Both returns must have the same type for the lambda's return type to be deduced, hence
      // std::string() and not a plain literal.
      if (answers.empty()) return std::string();
      std::string a = answers.front();
      answers.pop_front();
      return a;
    });
  }
  // Puts the earlier hook back, so no later dialog calls into a destroyed object.
  ~ScriptedFileDialog() { SetFileDialogHook(std::move(previous_)); }
  ScriptedFileDialog(const ScriptedFileDialog&) = delete;
  ScriptedFileDialog& operator=(const ScriptedFileDialog&) = delete;

  // Taken from the front, one for each dialog, in the order the dialogs open.
  std::deque<std::string> answers;
  std::vector<FileDialogRequest> requests;

 private:
  FileDialogHook previous_;
};

// ---------------------------------------------------------------------------
// 4 x 4 matrices in GL's column-major order, for the expected camera.

using Mat4 = std::array<double, 16>;

Mat4 Identity() {
  Mat4 m{};
  m[0] = m[5] = m[10] = m[15] = 1;
  return m;
}

// Gives a * b. The element at row and column c is stored at c * 4 + row, and sums a(row, k) * b(k,
// c). Applied to a point, b acts first, which is the order that results when GL calls are
// multiplied onto the current matrix one after another.
Mat4 Multiply(const Mat4& a, const Mat4& b) {
  Mat4 r{};
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row)
      for (int k = 0; k < 4; ++k) r[c * 4 + row] += a[k * 4 + row] * b[c * 4 + k];
  return r;
}

// As glRotatef about a unit axis.
Mat4 Rotation(double degrees, double x, double y, double z) {
  // The axis is not normalised here, so callers must pass one of length 1. Check by example: 90
  // degrees about z gives c = 0 and s = 1, so m[1] = 1 and m[4] = -1, which turns the x axis onto
  // y.
  const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a), t = 1 - c;
  Mat4 m = Identity();
  m[0] = x * x * t + c, m[4] = x * y * t - z * s, m[8] = x * z * t + y * s;
  m[1] = y * x * t + z * s, m[5] = y * y * t + c, m[9] = y * z * t - x * s;
  m[2] = z * x * t - y * s, m[6] = z * y * t + x * s, m[10] = z * z * t + c;
  return m;
}

Mat4 Translation(double x, double y, double z) {
  Mat4 m = Identity();
  // The offset fills the fourth column, elements 12 to 14 in column-major order.
  m[12] = x, m[13] = y, m[14] = z;
  return m;
}

// Reads back what the last drawing or camera call left in GL, so the window's context must be
// current. The values arrive as floats and are widened only for the comparison.
Mat4 GLMatrix(GLenum which) {
  GLfloat f[16] = {};
  glGetFloatv(which, f);
  Mat4 m;
  for (int i = 0; i < 16; ++i) m[i] = f[i];
  return m;
}

// The default tolerance leaves room for GL's single precision against the doubles computed here.
// Callers with larger numbers pass a wider one.
void ExpectMatrixNear(const Mat4& actual, const Mat4& expected, double tolerance = 1e-5) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

// ---------------------------------------------------------------------------

class CommandsTest : public WindowTest {
 protected:
  void SetUp() override {
    // Project is a global that outlives a single test, so it is emptied before the window starts;
    // otherwise a project file named by one test would still be set in the next.
    Project = ProjectInfo{};
    Start();
    folder_ = FreshTestFolder();
  }

  // Writes the sample aircraft and loads it through Model > Load Model...,
  // answering the set question with Yes.
  std::string LoadSample() {
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and this function
    // returns the path.
    EXPECT_TRUE(WriteSampleAircraft(folder_.string()));
    const std::string path = (folder_ / "P51DF.3DZ").string();
    // Both answers have to be queued before the click: the dialog and the question about connected
    // models open and are answered while the click is still running.
    dialog_.answers.push_back(path);
    sink_.Answer(MsgAnswer::Yes);
    W().mnu_f_load->Click();
    return path;
  }

  // A loaded model without part slots, enough for the handlers that only
  // ask whether anything is loaded.
  void LoadPlaceholder() {
    // The .3db name is enough to give the document a type, and the file itself can be empty. This
    // goes straight to the document, so no dialog opens and no answer is used up.
    const fs::path p = folder_ / "plane.3db";
    WriteText(p, "");
    ReplaceTheModel();
    TheModel().Load(p.string());
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on and fails
    // in its own checks.
    ASSERT_NE(TheModel().M_Type, kModelNone);
  }

  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order; sorting lets two listings be compared directly.
    std::sort(names.begin(), names.end());
    return names;
  }

  // As a member of the fixture it is built before SetUp and destroyed after TearDown, so the hook
  // is in place for the whole time the window exists.
  ScriptedFileDialog dialog_;
  fs::path folder_;
};

// ---------------------------------------------------------------------------
// Tools.

struct ToolCase {
  // The toolbar button's key, also used to name the case in failure messages.
  const char* key;
  // A pointer to member, because the table is shared by the tests while each test has a window of
  // its own.
  MenuItem* frm_main_t::*item;
  int16_t code;
  const char* cursorImage;  // nullptr: standard cursor
  // Looked at only when cursorImage is null; the rows with an image leave it at the arrow.
  Qt::CursorShape standard;
  const char* help;
};

const std::vector<ToolCase>& ToolCases() {
  using F = frm_main_t;
  // Built once and returned by reference, so a row keeps its address. ExpectTool relies on that to
  // recognise the chosen tool.
  static const std::vector<ToolCase> cases = {
      {"Pan", &F::mnu_v_pan, 1, "CUR_PAN", Qt::ArrowCursor, "Left Mouse: PAN\r\nRight Mouse: ZOOM/ROTATE"},
      {"Rotate", &F::mnu_v_rotate, 2, "CUR_ROTATE", Qt::ArrowCursor, "Left Mouse: ROTATE\r\nRight Mouse: PAN"},
      {"Zoom", &F::mnu_v_zoom, 3, "CUR_ZOOM", Qt::ArrowCursor, "Left Mouse: ZOOM"},
      {"Pick", &F::mnu_m_pick, 4, nullptr, Qt::ArrowCursor, "Left Mouse: PICK"},
      {"Move", &F::mnu_m_move, 5, nullptr, Qt::SizeAllCursor, "Left Mouse: MOVE POINT\r\nLeft Mouse + CTRL: PICK"},
      {"Bank", &F::mnu_v_bank, 6, "Bank", Qt::ArrowCursor, "Left Mouse: BANK\r\nRight Mouse: ROTATE"},
  };
  return cases;
}

// Checks the whole group and not just the chosen tool, since the usual mistake in such code is a
// former tool left marked or pressed.
void ExpectTool(frm_main_t& w, const ToolCase& tool) {
  EXPECT_EQ(MouseMode, tool.code);
  for (const ToolCase& other : ToolCases()) {
    SCOPED_TRACE(other.key);
    // Compared by address, so the caller must pass a row of ToolCases() itself and not a copy; a
    // copy would match no row.
    EXPECT_EQ((w.*other.item)->Checked(), &other == &tool);
    EXPECT_EQ(w.tlb_main->Value(other.key), &other == &tool ? 1 : 0);
  }
  EXPECT_EQ(w.lbl_help->Caption(), tool.help);
  const QCursor cursor = w.pic_render->cursor();
  if (tool.cursorImage) {
    // Must hold before the pixmap is read, as a cursor of a standard shape has none.
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
    // QPixmap has no comparison of its own; the converted images are compared by content.
    EXPECT_EQ(cursor.pixmap().toImage(), w.ImgLst_Toolbar->Pixmap(tool.cursorImage).toImage());
  } else {
    EXPECT_EQ(cursor.shape(), tool.standard);
  }
}

TEST_F(CommandsTest, EachToolFromTheMenuKeepsModeChecksButtonCursorAndHelpInStep) {
  for (const ToolCase& tool : ToolCases()) {
    // Names the tool in any failure from here to the end of the pass.
    SCOPED_TRACE(tool.key);
    (W().*tool.item)->Action()->trigger();
    ExpectTool(W(), tool);
  }
}

TEST_F(CommandsTest, EachToolFromTheToolbarKeepsModeChecksButtonCursorAndHelpInStep) {
  // Backwards, so that every button starts released.
  for (auto it = ToolCases().rbegin(); it != ToolCases().rend(); ++it) {
    SCOPED_TRACE(it->key);
    W().tlb_main->ClickButton(it->key);
    ExpectTool(W(), *it);
  }
}

TEST_F(CommandsTest, RestoringTheCursorPutsTheToolsCursorBack) {
  W().mnu_v_pan->Click();
  // Stands for a cursor shown for a while during a drag: it changes the picture but not the tool,
  // so the Pan tool is still the one to go back to.
  W().SetViewCursorImage("CUR_ROTATE");
  EXPECT_EQ(W().pic_render->cursor().pixmap().toImage(), W().ImgLst_Toolbar->Pixmap("CUR_ROTATE").toImage());
  W().RestoreToolCursor();
  EXPECT_EQ(W().pic_render->cursor().pixmap().toImage(), W().ImgLst_Toolbar->Pixmap("CUR_PAN").toImage());
  // Move uses a standard shape, so going back must replace the bitmap by a shape and not by
  // another image.
  W().mnu_m_move->Click();
  W().SetViewCursorImage("CUR_ZOOM");
  W().RestoreToolCursor();
  EXPECT_EQ(W().pic_render->cursor().shape(), Qt::SizeAllCursor);
}

// ---------------------------------------------------------------------------
// Move axes.

struct AxisCase {
  const char* key;
  MenuItem* frm_main_t::*item;
  // The value expected in ModifyAxis once this axis is chosen.
  int16_t code;
};

const std::vector<AxisCase>& AxisCases() {
  using F = frm_main_t;
  static const std::vector<AxisCase> cases = {
      {"X", &F::mnu_m_a_x, 30000}, {"Y", &F::mnu_m_a_y, 30001}, {"Z", &F::mnu_m_a_z, 30002}};
  return cases;
}

// Rows are matched by code and not by address, so a copied row would work here.
void ExpectAxis(frm_main_t& w, const AxisCase& axis) {
  EXPECT_EQ(ModifyAxis, axis.code);
  for (const AxisCase& other : AxisCases()) {
    SCOPED_TRACE(other.key);
    EXPECT_EQ((w.*other.item)->Checked(), other.code == axis.code);
    EXPECT_EQ(w.tlb_main->Value(other.key), other.code == axis.code ? 1 : 0);
  }
}

TEST_F(CommandsTest, EachAxisFromMenuAndToolbarKeepsGlobalChecksAndButtonInStep) {
  // The order of both loops makes neighbouring steps differ: Z, X, Y from the menu, then X, Z, Y
  // from the toolbar. A command that did nothing would leave the former axis set and be noticed.
  for (int i : {2, 0, 1}) {
    const AxisCase& axis = AxisCases()[static_cast<size_t>(i)];
    SCOPED_TRACE(axis.key);
    (W().*axis.item)->Action()->trigger();
    ExpectAxis(W(), axis);
  }
  for (int i : {0, 2, 1}) {
    const AxisCase& axis = AxisCases()[static_cast<size_t>(i)];
    SCOPED_TRACE(axis.key);
    W().tlb_main->ClickButton(axis.key);
    ExpectAxis(W(), axis);
  }
  // The document's hook for the gizmo and the loads goes the same way.
  W().mnu_m_a_x_Click();
  // The toolbar loop ended on Y, so X being set can only come from the direct call.
  ExpectAxis(W(), AxisCases()[0]);
}

// ---------------------------------------------------------------------------
// Views.

struct ScreenAxis {
  int axis;  // 0 X, 1 Y, 2 Z of the model
  // +1 when the model's positive axis points in the screen direction, -1 when its negative axis
  // does.
  int sign;
};

struct ViewCase {
  const char* key;
  MenuItem* frm_main_t::*item;
  int16_t code;
  // Multiplied from left to right, so the last turn listed is the first to act on a point.
  std::vector<std::array<double, 4>> turns;  // angle, x, y, z in order
  // Which model axis points to the right, up and toward the viewer. Kept beside the turns as a
  // second, independent statement of the view, so a wrong turn copied into both code and table
  // still shows.
  ScreenAxis right, up, toward;
};

const std::vector<ViewCase>& ViewCases() {
  using F = frm_main_t;
  // The Left row traced for the model's Z axis: -90 about x takes it to +y, and 180 about z takes
  // that to -y. The projection flips y for a positive zoom, so Z ends up pointing up the screen,
  // as {2, +1} says.
  static const std::vector<ViewCase> cases = {
      {"Left", &F::mnu_v_left, 0, {{180, 0, 0, 1}, {-90, 1, 0, 0}}, {0, +1}, {2, +1}, {1, -1}},
      {"Top", &F::mnu_v_top, 1, {{180, 0, 0, 1}}, {0, +1}, {1, +1}, {2, +1}},
      {"Front", &F::mnu_v_front, 2, {{90, 1, 0, 0}, {-90, 0, 0, 1}}, {1, -1}, {2, +1}, {0, -1}},
      {"Underside", &F::mnu_v_underside, 3, {{180, 1, 0, 0}, {180, 0, 0, 1}}, {0, +1}, {1, -1}, {2, -1}},
      {"Right", &F::mnu_v_right, 4, {{90, 1, 0, 0}}, {0, -1}, {2, +1}, {1, +1}},
      {"Back", &F::mnu_v_back, 5, {{90, 1, 0, 0}, {90, 0, 0, 1}}, {1, +1}, {2, +1}, {0, +1}},
  };
  return cases;
}

// Passing the perspective item and its key expects all the fixed views to be unmarked, since
// neither matches a row of the table.
void ExpectOnlyViewChecked(frm_main_t& w, MenuItem* checked, const char* pressedKey) {
  for (const ViewCase& v : ViewCases()) {
    SCOPED_TRACE(v.key);
    EXPECT_EQ((w.*v.item)->Checked(), w.*v.item == checked);
    // The keys are wrapped in std::string because comparing two char pointers would compare
    // addresses, not text.
    EXPECT_EQ(w.tlb_main->Value(v.key), std::string(v.key) == pressedKey ? 1 : 0);
  }
  // Perspective has no row in ViewCases(), so it is checked apart from the loop.
  EXPECT_EQ(w.mnu_v_persp->Checked(), w.mnu_v_persp == checked);
  EXPECT_EQ(w.tlb_main->Value("Persp"), std::string("Persp") == pressedKey ? 1 : 0);
}

double Aspect(frm_main_t& w) {
  // The height is held at 1 or more so that a view not yet laid out does not divide by zero.
  return static_cast<double>(w.pic_render->ScaleWidth()) / std::max(1, w.pic_render->ScaleHeight());
}

// Parameters are the aspect ratio, the zoom and the x and y offsets. For a positive zoom, left is
// greater than right and bottom is greater than top, so both screen axes are flipped; the turns in
// ViewCases() are chosen with that in mind. With a = 2 and z = 125 the sides are 250 and -250, and
// m[0] = 2 / -500 = -0.004. A zoom or aspect of 0 would divide by zero.
Mat4 ExpectedOrtho(double a, double z, double x, double y) {
  const double l = a * z - x, r = -a * z - x, b = y + z, t = y - z, n = -200, f = 1000;
  Mat4 m{};
  m[0] = 2 / (r - l), m[5] = 2 / (t - b), m[10] = -2 / (f - n);
  // The offsets reduce to -x / (a * z) and y / z: with zoom 40 and y = -2, m[13] is -0.05.
  m[12] = -(r + l) / (r - l), m[13] = -(t + b) / (t - b), m[14] = -(f + n) / (f - n), m[15] = 1;
  return m;
}

// The caller must set the three angles to 11, 22 and 33 before choosing the view, and nothing may
// change GL's matrices between that choice and this check.
void ExpectFixedView(frm_main_t& w, const ViewCase& view) {
  EXPECT_EQ(CurrentView, view.code);
  ExpectOnlyViewChecked(w, w.*view.item, view.key);
  const model& cam = TheModel();
  // Choosing a fixed view resets zoom and offsets whatever they were before.
  EXPECT_FLOAT_EQ(cam.m_zoom, 125);
  EXPECT_FLOAT_EQ(cam.m_xpos, 0);
  EXPECT_FLOAT_EQ(cam.m_ypos, 0);
  // The perspective angles are left for the next perspective choice.
  EXPECT_FLOAT_EQ(cam.m_xrot, 11);
  EXPECT_FLOAT_EQ(cam.m_yrot, 22);
  EXPECT_FLOAT_EQ(cam.m_bank, 33);

  const Mat4 projection = GLMatrix(GL_PROJECTION_MATRIX);
  // Zoom 125 with no offsets, matching the camera values just checked.
  ExpectMatrixNear(projection, ExpectedOrtho(Aspect(w), 125, 0, 0));
  Mat4 rotation = Identity();
  // Each turn is multiplied on the right, as successive glRotatef calls do.
  for (const auto& t : view.turns) rotation = Multiply(rotation, Rotation(t[0], t[1], t[2], t[3]));
  const Mat4 modelview = GLMatrix(GL_MODELVIEW_MATRIX);
  ExpectMatrixNear(modelview, rotation);

  // Where each model axis ends up on screen: x to the right, y up, and a
  // smaller depth toward the viewer.
  const Mat4 pm = Multiply(projection, modelview);
  const ScreenAxis screen[3] = {view.right, view.up, view.toward};
  // Depth grows away from the viewer, so an axis pointing toward the viewer has a negative depth;
  // the -1 turns that into a positive number like the other two.
  const int toward[3] = {+1, +1, -1};
  for (int d = 0; d < 3; ++d) {
    SCOPED_TRACE(d);
    for (int axis = 0; axis < 3; ++axis) {
      // Coordinate d of the screen position that one unit along the model axis adds. The
      // projection is orthographic, so w stays 1 and no division is needed.
      const double ndc = pm[axis * 4 + d];
      // The designed axis must point the right way, and the other two must not show in this
      // direction at all, which also rules out a view that is slightly tilted.
      if (axis == screen[d].axis)
        EXPECT_GT(ndc * screen[d].sign * toward[d], 0) << "axis " << axis;
      else
        EXPECT_NEAR(ndc, 0, 1e-6) << "axis " << axis;
    }
  }
}

TEST_F(CommandsTest, EachFixedViewFromTheMenuShowsTheModelsAxesAsDesigned) {
  int frames = 0;
  // Counts drawn frames, to show that a choice of view redraws the scene once, not twice or not at
  // all.
  SetDrawHook([&] { ++frames; });
  for (const ViewCase& view : ViewCases()) {
    SCOPED_TRACE(view.key);
    // Zoom and offsets get values that the view has to overwrite; the angles get values that it
    // has to leave alone.
    TheModel().m_zoom = 7;
    TheModel().m_xpos = 8;
    TheModel().m_ypos = 9;
    TheModel().m_xrot = 11;
    TheModel().m_yrot = 22;
    TheModel().m_bank = 33;
    // Read just before the trigger, so frames drawn by earlier passes are not counted.
    const int before = frames;
    (W().*view.item)->Action()->trigger();
    EXPECT_EQ(frames, before + 1);
    ExpectFixedView(W(), view);
  }
}

TEST_F(CommandsTest, EachFixedViewFromTheToolbarShowsTheModelsAxesAsDesigned) {
  // Backwards, so the neighbouring view changes differ in direction from those of the menu test.
  for (auto it = ViewCases().rbegin(); it != ViewCases().rend(); ++it) {
    SCOPED_TRACE(it->key);
    TheModel().m_xrot = 11;
    TheModel().m_yrot = 22;
    TheModel().m_bank = 33;
    W().tlb_main->ClickButton(it->key);
    ExpectFixedView(W(), *it);
  }
}

// Expects the full reset, including the angles that the fixed views leave untouched, then checks
// that GL holds the matrices that follow from it.
void ExpectPerspectiveReset(frm_main_t& w) {
  EXPECT_EQ(CurrentView, kViewPerspective);
  ExpectOnlyViewChecked(w, w.mnu_v_persp, "Persp");
  const model& cam = TheModel();
  EXPECT_FLOAT_EQ(cam.m_xpos, 0);
  EXPECT_FLOAT_EQ(cam.m_ypos, 0);
  EXPECT_FLOAT_EQ(cam.m_zoom, -250);
  EXPECT_FLOAT_EQ(cam.m_xrot, 135);
  EXPECT_FLOAT_EQ(cam.m_yrot, 0);
  EXPECT_FLOAT_EQ(cam.m_bank, 0);

  // A field of view of 45 degrees: half of it is 22.5 and 1 / tan(22.5) is about 2.414.
  const double f = 1.0 / std::tan(22.5 * M_PI / 180.0), n = 0.1, far = 10000;
  Mat4 perspective{};
  perspective[0] = f / Aspect(w), perspective[5] = f;
  // The -1 copies the negated depth into w, which is what makes distant things smaller.
  perspective[10] = (far + n) / (n - far), perspective[11] = -1, perspective[14] = 2 * far * n / (n - far);
  // Floats near 250 are about 0.000015 apart, coarser than the default tolerance, so the
  // perspective matrices get a wider one.
  ExpectMatrixNear(GLMatrix(GL_PROJECTION_MATRIX), perspective, 1e-4);
  // Read from the right: the model is turned 135 degrees about its own Z, then tipped by -90 about
  // x so that Z points up, then moved 250 away. The other two angles are 0 and add no turn.
  const Mat4 camera =
      Multiply(Multiply(Translation(0, 0, -250), Rotation(-90, 1, 0, 0)), Rotation(135, 0, 0, 1));
  ExpectMatrixNear(GLMatrix(GL_MODELVIEW_MATRIX), camera, 1e-4);
}

TEST_F(CommandsTest, RightViewThenPerspectiveLeavesOnlyPerspectiveCheckedAndResetsTheCamera) {
  W().mnu_v_right->Action()->trigger();
  ASSERT_TRUE(W().mnu_v_right->Checked());
  // Moves the camera away from the reset values, so that the check cannot pass on what was there
  // before.
  TheModel().m_xrot = 40;
  TheModel().m_bank = 5;
  W().mnu_v_persp->Action()->trigger();
  ExpectPerspectiveReset(W());
  EXPECT_FALSE(W().mnu_v_right->Checked());
}

TEST_F(CommandsTest, EveryRouteToThePerspectiveResetResetsTheCamera) {
  // Four ways to the same reset. They are kept as functions so that one loop can put the window
  // into the same foreign state before each of them.
  const std::vector<std::pair<const char*, std::function<void(frm_main_t&)>>> routes = {
      {"Tools > Zoom Extents", [](frm_main_t& w) { w.mnu_v_zoomextents->Action()->trigger(); }},
      {"toolbar ZoomExtents", [](frm_main_t& w) { w.tlb_main->ClickButton("ZoomExtents"); }},
      {"toolbar Persp", [](frm_main_t& w) { w.tlb_main->ClickButton("Persp"); }},
      {"the document's hook", [](frm_main_t& w) { w.mnu_v_persp_Click(); }},
  };
  for (const auto& [name, route] : routes) {
    SCOPED_TRACE(name);
    // Starts each route from a fixed view; without this the second route would begin in
    // perspective and could pass by doing nothing.
    W().mnu_v_back->Click();
    TheModel().m_xrot = 1;
    TheModel().m_yrot = 2;
    route(W());
    ExpectPerspectiveReset(W());
  }
}

TEST_F(CommandsTest, ALoadEndsInThePerspectiveResetThroughTheWindow) {
  // A view other than perspective, so the change at the end has to come from the load.
  W().mnu_v_top->Click();
  // This calls the document's own Load and no window command, so the reset shows that the document
  // reaches the window by itself.
  LoadPlaceholder();
  ExpectPerspectiveReset(W());
}

TEST_F(CommandsTest, SetOrthoStoresTheCameraAndAddsNoRotationInPerspective) {
  // Set directly and not through the menu, so that SetOrtho runs with a view that has no turns of
  // its own; the modelview matrix then has to be the identity.
  CurrentView = kViewPerspective;
  // Zoom first, then the x and y offsets.
  W().SetOrtho(40, 3, -2);
  EXPECT_FLOAT_EQ(TheModel().m_zoom, 40);
  EXPECT_FLOAT_EQ(TheModel().m_xpos, 3);
  EXPECT_FLOAT_EQ(TheModel().m_ypos, -2);
  ExpectMatrixNear(GLMatrix(GL_PROJECTION_MATRIX), ExpectedOrtho(Aspect(W()), 40, 3, -2));
  ExpectMatrixNear(GLMatrix(GL_MODELVIEW_MATRIX), Identity());
}

// ---------------------------------------------------------------------------
// Display options.

struct OptionCase {
  const char* key;
  MenuItem* frm_main_t::*item;
  // The handler called directly, which has to invert the mark itself.
  void (frm_main_t::*handler)();
  // The question the drawing side asks about this option; it must agree with the mark without
  // being set separately.
  bool (ViewOptions::*drawn)() const;
};

TEST_F(CommandsTest, DisplayOptionsKeepTheMarkTheButtonAndTheDrawingInStep) {
  using F = frm_main_t;
  const OptionCase cases[] = {
      {"Texture", &F::mnu_v_texture, &F::mnu_v_texture_Click, &ViewOptions::mnu_v_texture},
      {"Faces", &F::mnu_v_faces, &F::mnu_v_faces_Click, &ViewOptions::mnu_v_faces},
      {"Nodes", &F::mnu_v_nodes, &F::mnu_v_nodes_Click, &ViewOptions::mnu_v_nodes},
      {"RS", &F::mnu_v_rs, &F::mnu_v_rs_Click, &ViewOptions::mnu_v_rs},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.key);
    MenuItem* item = W().*c.item;
    // Read from the window and not assumed, so the loop holds whether an option starts on or off.
    const bool start = item->Checked();
    EXPECT_EQ(W().tlb_main->Value(c.key), start ? 1 : 0);
    // The handler (menu item or key) inverts the mark and follows with the button.
    (W().*c.handler)();
    EXPECT_EQ(item->Checked(), !start);
    EXPECT_EQ(W().tlb_main->Value(c.key), start ? 0 : 1);
    EXPECT_EQ((GetViewOptions().*c.drawn)(), !start);
    // The button toggles itself and the mark follows.
    W().tlb_main->ClickButton(c.key);
    // Two changes bring the option back to its start, so the cases do not influence one another.
    EXPECT_EQ(item->Checked(), start);
    EXPECT_EQ(W().tlb_main->Value(c.key), start ? 1 : 0);
    EXPECT_EQ((GetViewOptions().*c.drawn)(), start);
  }
  // The menu's own items, through the user's choice.
  W().mnu_v_faces->Action()->trigger();
  // The loop left Faces as the window started it, so this also relies on the option being off at
  // the start.
  EXPECT_TRUE(W().mnu_v_faces->Checked());
  EXPECT_EQ(W().tlb_main->Value("Faces"), 1);
  W().mnu_v_faces->Action()->trigger();
  EXPECT_FALSE(W().mnu_v_faces->Checked());
  EXPECT_EQ(W().tlb_main->Value("Faces"), 0);
}

TEST_F(CommandsTest, TheTextureButtonTwiceLeavesMarkAndButtonAsTheyWere) {
  // The later checks read off, then on, so they make sense only from a marked item.
  ASSERT_TRUE(W().mnu_v_texture->Checked());
  W().tlb_main->ClickButton("Texture");
  EXPECT_FALSE(W().mnu_v_texture->Checked());
  EXPECT_EQ(W().tlb_main->Value("Texture"), 0);
  W().tlb_main->ClickButton("Texture");
  EXPECT_TRUE(W().mnu_v_texture->Checked());
  EXPECT_EQ(W().tlb_main->Value("Texture"), 1);
}

TEST_F(CommandsTest, TheRenderingSequenceButtonSwitchesTheDisabledItemsMark) {
  // The item cannot be chosen in the menu, yet its mark still holds the state that the button
  // switches.
  ASSERT_FALSE(W().mnu_v_rs->Enabled());
  W().tlb_main->ClickButton("RS");
  EXPECT_TRUE(W().mnu_v_rs->Checked());
  EXPECT_TRUE(GetViewOptions().mnu_v_rs());
}

TEST_F(CommandsTest, TextureWindowItemNeedsAModelAndTogglesWithTheWindow) {
  std::vector<int> opened;
  int closed = 0;
  // Recorders in place of the real texture window: one keeps the slot it is asked to open, the
  // other counts the closings.
  W().showTextureWindow = [&](int16_t slot) { opened.push_back(slot); };
  W().closeTextureWindow = [&] { ++closed; };

  W().mnu_v_texwindow->Action()->trigger();
  // With no model loaded the mark must go back as well, or it would claim a window that was not
  // opened.
  EXPECT_FALSE(W().mnu_v_texwindow->Checked());
  EXPECT_TRUE(opened.empty());

  LoadSample();
  // A slot other than the first, to show that the current slot is passed on and not a fixed 0.
  TheModel().m_curr3dz = 2;
  W().mnu_v_texwindow->Action()->trigger();
  EXPECT_TRUE(W().mnu_v_texwindow->Checked());
  EXPECT_EQ(opened, std::vector<int>{2});
  W().mnu_v_texwindow->Action()->trigger();
  EXPECT_FALSE(W().mnu_v_texwindow->Checked());
  EXPECT_EQ(closed, 1);
  W().mnu_v_texwindow->Action()->trigger();
  EXPECT_TRUE(W().mnu_v_texwindow->Checked());
  // Opened on the first and third choice and closed on the second, hence two entries and one
  // closing.
  EXPECT_EQ(opened, (std::vector<int>{2, 2}));
}

TEST_F(CommandsTest, OptionsItemShowsTheOptionsWindow) {
  int shown = 0;
  W().mnu_f_options->Action()->trigger();  // nothing to show yet: no failure
  W().showOptionsWindow = [&] { ++shown; };
  W().mnu_f_options->Action()->trigger();
  EXPECT_EQ(shown, 1);
}

// ---------------------------------------------------------------------------
// Mouse wheel.

void SendWheel(QObject* target, int delta, QPointF at = QPointF(5, 5)) {
  // A delta of 120 is one notch of a usual wheel. The one position serves as both the local and
  // the global one.
  QWheelEvent e(at, at, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // sendEvent returns after the event has been handled, so the zoom can be checked on the next
  // line.
  QCoreApplication::sendEvent(target, &e);
}

TEST_F(CommandsTest, WheelWithNothingLoadedChangesNothing) {
  int frames = 0;
  SetDrawHook([&] { ++frames; });
  // A value no view sets, so both a wheel step and an unwanted camera reset would show.
  TheModel().m_zoom = 5;
  W().MouseWheel(0, 120, 0, 0);
  EXPECT_FLOAT_EQ(TheModel().m_zoom, 5);
  EXPECT_EQ(frames, 0);
}

struct WheelCase {
  // True for a fixed view and false for perspective, where the same turn moves the zoom by another
  // amount.
  bool fixed;
  int rotation;
  float from, to;
};

TEST_F(CommandsTest, WheelAddsItsDistanceToTheZoomInBothKindsOfView) {
  LoadPlaceholder();
  // In a fixed view a quarter of the rotation is added, in perspective the whole of it: 120 gives
  // 125 + 30 = 155 and -250 + 120 = -130. The case from 40 with -240 adds -60 and ends at -20.
  const WheelCase cases[] = {
      {true, 120, 125, 155},   {true, -120, 125, 95}, {true, -240, 40, -20},  // passes 0 unclamped
      {false, 120, -250, -130}, {false, -360, -250, -610}, {false, 240, -50, 190},
  };
  int frames = 0;
  SetDrawHook([&] { ++frames; });
  for (const WheelCase& c : cases) {
    SCOPED_TRACE(c.rotation);
    // Choosing the view resets the camera, so the offsets and the starting zoom have to be set
    // after it.
    if (c.fixed)
      W().mnu_v_top->Click();
    else
      W().mnu_v_persp->Click();
    TheModel().m_xpos = 4;
    TheModel().m_ypos = -6;
    TheModel().m_zoom = c.from;
    // Taken after the view was chosen, since that draws a frame of its own.
    const int before = frames;
    W().MouseWheel(0, c.rotation, 0, 0);
    EXPECT_FLOAT_EQ(TheModel().m_zoom, c.to);
    EXPECT_EQ(frames, before + 1);
    // Shows that the wheel kept the offsets. Only a fixed view has the zoom in its projection; in
    // perspective it is a distance in the modelview matrix.
    if (c.fixed) ExpectMatrixNear(GLMatrix(GL_PROJECTION_MATRIX), ExpectedOrtho(Aspect(W()), c.to, 4, -6));
  }
}

TEST_F(CommandsTest, WheelTurnsReachTheWindowOnceWhileItIsActive) {
  LoadPlaceholder();
  W().mnu_v_top->Click();
  // The turns below are sent to the native surfaces, so both must exist before the first one is
  // sent.
  ASSERT_NE(W().windowHandle(), nullptr);
  ASSERT_NE(OGL.View(), nullptr);

  // Over the edit panel, through the window's surface.
  W().Form_Activate();
  ASSERT_TRUE(Wheel_Hooked());
  // The surface expects window coordinates, so the point in the panel is mapped to the window
  // first.
  SendWheel(W().windowHandle(), 120, QPointF(W().Pic_Edit->mapTo(&W(), QPoint(20, 40))));
  // One notch in a fixed view: 125 + 30.
  EXPECT_FLOAT_EQ(TheModel().m_zoom, 155);
  // Over the 3D view, through its own surface.
  W().Form_Activate();
  SendWheel(OGL.View(), -120);
  // The opposite notch takes the 30 off again.
  EXPECT_FLOAT_EQ(TheModel().m_zoom, 125);
  // What the surfaces pass on to a control is the same turn, not another.
  W().Form_Activate();
  SendWheel(W().Pic_Edit, 120);
  SendWheel(W().pic_render, 120);
  // If the controls counted these two turns as well, the zoom would now be 185.
  EXPECT_FLOAT_EQ(TheModel().m_zoom, 125);

  // Perspective: the full distance.
  W().mnu_v_persp->Click();
  W().Form_Activate();
  SendWheel(OGL.View(), 120);
  // -250 + 120, the full rotation.
  EXPECT_FLOAT_EQ(TheModel().m_zoom, -130);

  // Another window of the program active: the wheel is not delivered.
  W().Form_Deactivate();
  EXPECT_FALSE(Wheel_Hooked());
  SendWheel(OGL.View(), 120);
  SendWheel(W().windowHandle(), 120);
  // Still -130: neither surface acted on its turn while the window was unhooked.
  EXPECT_FLOAT_EQ(TheModel().m_zoom, -130);

  // The window's activation events are what hook and unhook.
  ASSERT_TRUE(W().onActivate);
  // Calls what the window runs on activation, to show that the hook follows the events and not
  // just the direct calls used above.
  W().onActivate();
  EXPECT_TRUE(Wheel_Hooked());
  W().onDeactivate();
  EXPECT_FALSE(Wheel_Hooked());
}

TEST_F(CommandsTest, WheelOverTheTabsOrAListZoomsAndChangesNeither) {
  LoadSample();
  W().mnu_v_top->Click();
  W().Form_Activate();
  // With a single row the list could not move, and the check that it stays put would prove
  // nothing.
  ASSERT_GT(W().cbo_1_3dz->ListCount(), 1);
  const int row = W().cbo_1_3dz->ListIndex();
  const int slot = TheModel().m_curr3dz;
  QTabBar* tabs = W().Tab_Edit->Bar();
  // The tab at index 2 is not the selected one, so a wheel or click that reached the bar would
  // have something to change.
  const QPoint overTab = tabs->mapTo(&W(), tabs->tabRect(2).center());
  const QPoint overList = W().cbo_1_3dz->mapTo(&W(), W().cbo_1_3dz->rect().center());
  SendWheel(W().windowHandle(), -120, QPointF(overTab));
  SendWheel(W().windowHandle(), -120, QPointF(overList));
  // Two notches back, one over the tabs and one over the list: 125 - 30 - 30.
  EXPECT_FLOAT_EQ(TheModel().m_zoom, 65);
  EXPECT_EQ(W().Tab_Edit->SelectedItem(), 1);
  EXPECT_EQ(SelectionType, 1);
  EXPECT_EQ(W().cbo_1_3dz->ListIndex(), row);
  EXPECT_EQ(TheModel().m_curr3dz, slot);
}

TEST_F(CommandsTest, AClosedWindowIsNoLongerHooked) {
  W().Form_Activate();
  ASSERT_TRUE(Wheel_Hooked());
  // The window is closed while still hooked and with no Form_Deactivate call from the test, so
  // closing has to remove the hook itself.
  ShutDown();
  EXPECT_FALSE(Wheel_Hooked());
}

// ---------------------------------------------------------------------------
// Display states.

TEST_F(CommandsTest, PilotButtonCyclesFromAliveAndReturnsAnyOtherStateToAlive) {
  ASSERT_EQ(TheModel().m_pilot, 0);
  // Four clicks cover the cycle 0, 1, 2 and back to 0, and the fourth shows that it starts over.
  const std::vector<std::pair<int, const char*>> steps = {
      {1, "PilotDead"}, {2, "PilotBailed"}, {0, "PilotAlive"}, {1, "PilotDead"}};
  for (const auto& [state, image] : steps) {
    W().tlb_main->ClickButton("Pilot");
    EXPECT_EQ(TheModel().m_pilot, state);
    EXPECT_EQ(W().tlb_main->Image("Pilot"), image);
  }
  // A value outside the cycle must lead back to 0 and not on to 8.
  TheModel().m_pilot = 7;
  W().StepPilotState();
  EXPECT_EQ(TheModel().m_pilot, 0);
  EXPECT_EQ(W().tlb_main->Image("Pilot"), "PilotAlive");
}

TEST_F(CommandsTest, GearAndWingButtonsSwapTheirTwoStates) {
  // Gear down and wing undamaged, so that the first click on each button is a real change.
  TheModel().m_lg = 1;
  TheModel().m_wing = 0;
  // Pointers to the state members let one loop handle both buttons; the steps must keep their
  // order, as each starts from the state the one before left.
  const std::vector<std::tuple<const char*, int32_t model::*, int, const char*>> steps = {
      {"LG", &model::m_lg, 0, "LGUp"},      {"LG", &model::m_lg, 1, "LGDown"},
      {"Wing", &model::m_wing, 1, "WingDam"}, {"Wing", &model::m_wing, 0, "WingOK"},
  };
  for (const auto& [key, state, value, image] : steps) {
    SCOPED_TRACE(key);
    W().tlb_main->ClickButton(key);
    EXPECT_EQ(TheModel().*state, value);
    EXPECT_EQ(W().tlb_main->Image(key), image);
  }
  // Any gear state but down goes down; any wing state but undamaged goes undamaged.
  TheModel().m_lg = 5;
  W().StepGearState();
  // From 5 the gear goes to 1: anything other than down counts as not down.
  EXPECT_EQ(TheModel().m_lg, 1);
  TheModel().m_wing = -3;
  W().StepWingState();
  EXPECT_EQ(TheModel().m_wing, 0);
  EXPECT_EQ(W().tlb_main->Image("Wing"), "WingOK");
}

TEST_F(CommandsTest, DropDownEntriesSetTheirStateAndTheButtonsImage) {
  struct Entry {
    const char* button;
    const char* entry;
    int32_t model::*state;
    int value;
  };
  const Entry entries[] = {
      {"Pilot", "PilotBailed", &model::m_pilot, 2}, {"Pilot", "PilotDead", &model::m_pilot, 1},
      {"Pilot", "PilotAlive", &model::m_pilot, 0},  {"LG", "LGUp", &model::m_lg, 0},
      {"LG", "LGDown", &model::m_lg, 1},            {"Wing", "WingDam", &model::m_wing, 1},
      {"Wing", "WingOK", &model::m_wing, 0},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.entry);
    // A value no entry sets, so choosing the entry has to write the state even where the former
    // one was already the same.
    TheModel().*e.state = 9;
    W().tlb_main->ClickButtonMenu(e.button, e.entry);
    EXPECT_EQ(TheModel().*e.state, e.value);
    EXPECT_EQ(W().tlb_main->Image(e.button), e.entry);
  }
  // "Up" then the button: back to down.
  W().tlb_main->ClickButtonMenu("LG", "LGUp");
  W().tlb_main->ClickButton("LG");
  // The button goes on from the state the entry set, so the menu and the button share one state.
  EXPECT_EQ(TheModel().m_lg, 1);
  EXPECT_EQ(W().tlb_main->Image("LG"), "LGDown");
  // An entry the table does not know does nothing.
  W().tlb_main_ButtonMenuClick("LG", "LGSideways");
  // An unknown entry must leave both the state and the picture as they were.
  EXPECT_EQ(TheModel().m_lg, 1);
  EXPECT_EQ(W().tlb_main->Image("LG"), "LGDown");
}

TEST_F(CommandsTest, UnknownToolbarKeysDoNothing) {
  const int16_t mode = MouseMode, view = CurrentView;
  // Keys are matched with their case: the real button is "Open", so "open" must not bring up the
  // load dialog.
  W().tlb_main_ButtonClick("open");
  W().tlb_main_ButtonClick("");
  EXPECT_EQ(MouseMode, mode);
  EXPECT_EQ(CurrentView, view);
  EXPECT_TRUE(dialog_.requests.empty());
}

// ---------------------------------------------------------------------------
// Loading.

TEST_F(CommandsTest, LoadModelShowsItsDialogAndLoadsIntoAFreshDocument) {
  TheModel().m_currnode = 77;  // only a fresh object has 0 after a load
  const std::string path = LoadSample();
  // One dialog for the main file; the connected files are found without asking for their names.
  ASSERT_EQ(dialog_.requests.size(), 1u);
  const FileDialogRequest& r = dialog_.requests[0];
  EXPECT_FALSE(r.save);
  EXPECT_EQ(r.title, "Load Model");
  EXPECT_EQ(r.filter, "3DZ Model|*.3dz|3DB Model|*.3db");
  EXPECT_EQ(r.filterIndex, 1);

  ASSERT_EQ(sink_.Shown().size(), 1u);
  // Answered with Yes by LoadSample, which is why slots 1 and 2 are filled below as well.
  EXPECT_EQ(sink_.Shown()[0].text, "Load this model AND connected models?");
  model& doc = TheModel();
  EXPECT_EQ(doc.m_currnode, 0);
  EXPECT_EQ(doc.M_Type, kModel3DZ);
  EXPECT_TRUE(doc.Check3DZ(0));
  EXPECT_TRUE(doc.Check3DZ(1));
  EXPECT_TRUE(doc.Check3DZ(2));
  EXPECT_EQ(W().Caption(), "Wirevane - P51DF.3DZ");
  EXPECT_EQ(RecentFiles[0], path);
  // A fresh document starts with the pilot alive and the gear down, and the toolbar picture must
  // follow.
  EXPECT_EQ(doc.m_pilot, 0);
  EXPECT_EQ(doc.m_lg, 1);
  EXPECT_EQ(W().tlb_main->Image("LG"), "LGDown");

  // The next open dialog starts from the name chosen last.
  W().tlb_main->ClickButton("Open");
  // No answer is left in the queue, so this dialog is cancelled, but its request is still recorded
  // and can be examined.
  ASSERT_EQ(dialog_.requests.size(), 2u);
  EXPECT_EQ(dialog_.requests[1].fileName, path);
  EXPECT_EQ(dialog_.requests[1].title, "Load Model");
}

TEST_F(CommandsTest, CancellingLoadModelKeepsTheDocumentAndItsStates) {
  LoadSample();
  // Moves pilot and gear off their starting values, so that a document replaced in spite of the
  // cancel would be noticed.
  W().tlb_main->ClickButton("Pilot");
  W().tlb_main->ClickButtonMenu("LG", "LGUp");
  // Keeps the address, to tell the same document from a new one with equal contents.
  model* before = &TheModel();
  before->m_currnode = 5;
  sink_.Clear();
  W().mnu_f_load->Action()->trigger();  // the queue is empty: cancelled
  // One request from LoadSample and one from the cancelled command.
  ASSERT_EQ(dialog_.requests.size(), 2u);
  EXPECT_EQ(&TheModel(), before);
  EXPECT_EQ(TheModel().m_currnode, 5);
  EXPECT_EQ(TheModel().m_pilot, 1);
  EXPECT_EQ(TheModel().m_lg, 0);
  EXPECT_TRUE(TheModel().Check3DZ(2));
  EXPECT_TRUE(sink_.Shown().empty());
  EXPECT_EQ(W().Caption(), "Wirevane - P51DF.3DZ");
}

TEST_F(CommandsTest, LoadingAnotherModelDiscardsTheLoadedOneWithoutAsking) {
  LoadSample();
  // Drops the question from the first load, so that a box shown from here on belongs to the second
  // one.
  sink_.Clear();
  const fs::path other = folder_ / "plane.3db";
  WriteText(other, "");
  dialog_.answers.push_back(other.string());
  W().mnu_f_load->Click();
  EXPECT_TRUE(sink_.Shown().empty());
  EXPECT_EQ(TheModel().M_Type, kModel3DB);
  // The slot filled by the sample must be empty, so nothing of the former model is carried over.
  EXPECT_FALSE(TheModel().Check3DZ(0));
}

TEST_F(CommandsTest, RecentModelEntryLoadsItsFileIntoAFreshDocument) {
  ASSERT_TRUE(WriteSampleAircraft(folder_.string()));
  const std::string main = (folder_ / "P51DF.3DZ").string();
  // The list is filled by hand, and the menu shows the entry only after the update that follows.
  RecentFiles[1] = main;
  Update_Recent_Menus();
  ASSERT_TRUE(W().mnu_f_recent(1).Visible());
  TheModel().m_currnode = 9;
  sink_.Answer(MsgAnswer::No);  // only the main file
  W().mnu_f_recent(1).Action()->trigger();
  EXPECT_EQ(TheModel().m_currnode, 0);
  EXPECT_TRUE(TheModel().Check3DZ(0));
  // The No leaves the connected slot empty, although its file lies in the same folder.
  EXPECT_FALSE(TheModel().Check3DZ(1));
  // A loaded file moves to the front of the list from its former place at index 1.
  EXPECT_EQ(RecentFiles[0], main);
  EXPECT_TRUE(dialog_.requests.empty());

  // An entry that holds no path is never loaded.
  model* before = &TheModel();
  W().mnu_f_recent_Click(3);
  EXPECT_EQ(&TheModel(), before);
  EXPECT_TRUE(TheModel().Check3DZ(0));
}

TEST_F(CommandsTest, RecentEntryWhoseFileIsGoneLeavesAnEmptyDocument) {
  const std::string gone = (folder_ / "PGONEF.3DZ").string();
  RecentFiles[0] = gone;
  Update_Recent_Menus();
  sink_.Answer(MsgAnswer::Yes);
  W().mnu_f_recent(0).Action()->trigger();
  // The type is set although the file could not be read, so a type alone does not prove that a
  // part is loaded; Check3DZ does.
  EXPECT_EQ(TheModel().M_Type, kModel3DZ);
  EXPECT_FALSE(TheModel().Check3DZ(0));
  // Only the first box is fixed here; further ones are allowed.
  ASSERT_GE(sink_.Shown().size(), 1u);
  EXPECT_EQ(sink_.Shown()[0].text, "Could not open " + gone);
}

TEST_F(CommandsTest, LoadingAFileThatCannotBeOpenedSaysSoAndKeepsTheRecentList) {
  LoadSample();
  const std::string sample = RecentFiles[0];
  const fs::path folder = folder_ / "PFOLDERF.3DZ";
  // A folder with a model's name: it exists, so a mere check for existence passes, but it cannot
  // be read as a file.
  fs::create_directory(folder);
  sink_.Clear();
  sink_.Answer(MsgAnswer::No);
  dialog_.answers.push_back(folder.string());
  W().mnu_f_load->Click();

  ASSERT_GE(sink_.Shown().size(), 1u);
  EXPECT_EQ(sink_.Shown()[0].text, "Could not open " + folder.string());
  // A failed load must not push its path into the list, so the sample stays in front and the
  // second entry stays hidden.
  EXPECT_EQ(RecentFiles[0], sample);
  EXPECT_EQ(W().mnu_f_recent(0).Caption(), "&1  P51DF.3DZ");
  EXPECT_FALSE(W().mnu_f_recent(1).Visible());
  // The former document is gone all the same: it was replaced before the file was tried.
  EXPECT_FALSE(TheModel().Check3DZ(0));
}

TEST_F(CommandsTest, AllZeroSplittingPlanesShowOneBoxWhenTheSequenceIsShown) {
  SampleAircraft sample = MakeSampleAircraft();
  // Clears the planes of the main part and leaves its links and faces as built, so the file loads
  // normally and the trouble shows only when the sequence is drawn.
  for (Plane3DZ& plane : sample.main.Planes) plane = Plane3DZ{};
  ASSERT_TRUE(Save_3DZ(sample.main, (folder_ / "ZEROS.3DZ").string()));
  dialog_.answers.push_back((folder_ / "ZEROS.3DZ").string());
  W().mnu_f_load->Click();
  ASSERT_TRUE(TheModel().Check3DZ(0));
  sink_.Clear();

  W().tlb_main->ClickButton("RS");
  ASSERT_TRUE(W().mnu_v_rs->Checked());
  // Several frames, because a message shown from drawing code could otherwise come up again with
  // each one.
  for (int frame = 0; frame < 5; ++frame) Render_Frame();
  ASSERT_EQ(sink_.Shown().size(), 1u);
  EXPECT_EQ(sink_.Shown()[0].text, "Invalid Splitting Plane");

  // Off and on again: still the same document, no further box.
  W().tlb_main->ClickButton("RS");
  W().tlb_main->ClickButton("RS");
  for (int frame = 0; frame < 5; ++frame) Render_Frame();
  EXPECT_EQ(sink_.Shown().size(), 1u);
  // The button has been pressed three times so far and the option is on; this press leaves it off.
  W().tlb_main->ClickButton("RS");
}

// ---------------------------------------------------------------------------
// Saving.

TEST_F(CommandsTest, SaveModelWritesTheNextIncrementalNameThatReadsBack) {
  LoadSample();
  const SampleAircraft sample = MakeSampleAircraft();
  W().mnu_f_save->Action()->trigger();
  // The number goes between the name and the extension.
  const fs::path saved = folder_ / "P51DF_001.3DZ";
  ASSERT_TRUE(fs::exists(saved));
  EXPECT_EQ(W().Caption(), "Wirevane - P51DF_001.3DZ");
  // The slot takes the new name, which the next save continues from: it writes _002 and not
  // _001_001.
  EXPECT_EQ(TheModel().Slot3DZ(0).FileName, saved.string());
  EXPECT_EQ(RecentFiles[0], saved.string());
  // Read back from disk without the window, so the comparison does not rest on what the document
  // holds in memory.
  const Model3DZ back = Load_3DZ(saved.string(), 0);
  EXPECT_TRUE(back.Loaded);
  EXPECT_EQ(back.Header.NumNodes, sample.main.Header.NumNodes);
  EXPECT_EQ(back.Header.NumElements, sample.main.Header.NumElements);
  EXPECT_EQ(back.Nodes, sample.main.Nodes);
  // Only the edited slot.
  EXPECT_FALSE(fs::exists(folder_ / "P51DA_001.3DZ"));

  // The toolbar's Save goes on with the next name.
  W().tlb_main->ClickButton("Save");
  EXPECT_TRUE(fs::exists(folder_ / "P51DF_002.3DZ"));
  EXPECT_EQ(W().Caption(), "Wirevane - P51DF_002.3DZ");
}

TEST_F(CommandsTest, SaveAllWritesEveryLoadedSlot) {
  LoadSample();
  W().mnu_f_saveall->Action()->trigger();
  // The main, propeller and tank files are the three that LoadSample fills.
  for (const char* name : {"P51DF_001.3DZ", "P51DA_001.3DZ", "P51DB_001.3DZ"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Load_3DZ((folder_ / name).string(), 0).Loaded);
  }
  // No fourth part was loaded, so no file may appear for it.
  EXPECT_FALSE(fs::exists(folder_ / "P51DC_001.3DZ"));
}

TEST_F(CommandsTest, ASaveThatFailsLeavesCaptionAndRecentListAsTheyWere) {
  const std::string path = LoadSample();
  // A folder where the next incremental name would go: the write fails.
  fs::create_directory(folder_ / "P51DF_001.3DZ");
  // Leaves only what the save itself reports to be counted.
  sink_.Clear();
  W().mnu_f_save->Action()->trigger();
  ASSERT_EQ(sink_.Shown().size(), 1u);
  EXPECT_EQ(sink_.Shown()[0].text, "Error in Save...");
  EXPECT_EQ(W().Caption(), "Wirevane - P51DF.3DZ");
  // Name, caption and recent list may change only after the file has been written, so here they
  // still hold the old path.
  EXPECT_EQ(TheModel().Slot3DZ(0).FileName, path);
  EXPECT_EQ(RecentFiles[0], path);
  EXPECT_FALSE(W().mnu_f_recent(1).Visible());

  // What the settings file keeps at the end names no file that was not written.
  sink_.Answer(MsgAnswer::No);
  // No closes the window without saving but still writes the settings, which the next check reads.
  W().mnu_f_exit->Action()->trigger();
  EXPECT_EQ(ReadText(ConfigFilePath()).find("P51DF_001.3DZ"), std::string::npos);
}

TEST_F(CommandsTest, SaveWithNothingLoadedWritesNothing) {
  W().mnu_f_save->Action()->trigger();
  W().mnu_f_saveall->Action()->trigger();
  W().mnu_f_saveproject->Action()->trigger();
  // LoadSample was not called, so the folder has been empty from the start and any name in it
  // would come from a save.
  EXPECT_TRUE(FilesInFolder().empty());
  EXPECT_EQ(W().Caption(), "Wirevane");
}

TEST_F(CommandsTest, SaveAsWritesACopyAndLeavesCaptionAndFileName) {
  const std::string path = LoadSample();
  // A lower-case extension, unlike the sample's own files; the format has to be recognised all the
  // same.
  const std::string copy = (folder_ / "copy.3dz").string();
  dialog_.answers.push_back(copy);
  W().mnu_f_saveas->Action()->trigger();
  // The first request is the load dialog of LoadSample and the second is this one.
  ASSERT_EQ(dialog_.requests.size(), 2u);
  const FileDialogRequest& r = dialog_.requests[1];
  EXPECT_TRUE(r.save);
  EXPECT_EQ(r.title, "Save Model");
  EXPECT_EQ(r.filter, "3DZ Model|*.3dz|3DB Model|*.3db");
  EXPECT_EQ(r.filterIndex, 1);
  EXPECT_EQ(r.fileName, "");  // cleared, though the load chose a name

  const Model3DZ back = Load_3DZ(copy, 0);
  EXPECT_TRUE(back.Loaded);
  EXPECT_EQ(back.Nodes, TheModel().Slot3DZ(0).Nodes);
  EXPECT_EQ(W().Caption(), "Wirevane - P51DF.3DZ");
  // Unlike Save, Save As does not move the document to the new file; the next plain save goes on
  // from the old name.
  EXPECT_EQ(TheModel().Slot3DZ(0).FileName, path);
}

TEST_F(CommandsTest, CancellingSaveAsSavesNothing) {
  LoadSample();
  // Taken after the sample was written, so its own files are part of both lists.
  const std::vector<std::string> before = FilesInFolder();
  W().mnu_f_saveas->Action()->trigger();
  EXPECT_EQ(FilesInFolder(), before);
  EXPECT_EQ(W().Caption(), "Wirevane - P51DF.3DZ");
}

// ---------------------------------------------------------------------------
// Projects.

TEST_F(CommandsTest, ProjectsAreSavedAndLoadedThroughTheirCommands) {
  LoadSample();
  const std::string project = (folder_ / "mustang.3vw").string();
  // With a project file already named, the save needs no dialog; the request count checked further
  // down confirms that none opened.
  Project.ProjectFile = project;
  W().mnu_f_saveproject->Action()->trigger();
  ASSERT_TRUE(fs::exists(project));

  // A mark on the present document that a freshly made one does not have.
  TheModel().m_currnode = 3;
  dialog_.answers.push_back(project);
  sink_.Clear();
  W().mnu_f_loadproject->Action()->trigger();
  ASSERT_EQ(dialog_.requests.size(), 2u);
  const FileDialogRequest& r = dialog_.requests[1];
  EXPECT_FALSE(r.save);
  EXPECT_EQ(r.title, "Load Project");
  EXPECT_EQ(r.filter, "Wirevane Projects|*.3vw");
  // The filter has a single pair and the index is 1, so filter indexes count from 1 and not from
  // 0.
  EXPECT_EQ(r.filterIndex, 1);
  EXPECT_EQ(TheModel().m_currnode, 0);
  EXPECT_EQ(TheModel().M_Type, kModel3DZ);
  EXPECT_TRUE(TheModel().Check3DZ(0));
  EXPECT_TRUE(TheModel().Check3DZ(2));
  EXPECT_EQ(RecentProjects[0], project);

  // And again from the recent entry.
  ReplaceTheModel();
  // The project load changed the list; the menu entry is refreshed here before it is used.
  Update_Recent_Menus();
  ASSERT_TRUE(W().mnu_p_recent(0).Visible());
  W().mnu_p_recent(0).Action()->trigger();
  // The document was replaced just before, so a filled slot can only come from the recent entry.
  EXPECT_TRUE(TheModel().Check3DZ(1));
}

TEST_F(CommandsTest, CancellingLoadProjectKeepsTheDocument) {
  LoadSample();
  // The address shows whether the command put a new document in place before it knew of the
  // cancel.
  model* before = &TheModel();
  W().mnu_f_loadproject->Action()->trigger();
  EXPECT_EQ(&TheModel(), before);
  EXPECT_TRUE(TheModel().Check3DZ(1));
}

// ---------------------------------------------------------------------------
// Exit and About.

TEST_F(CommandsTest, ExitWithYesSavesEveryLoadedSlotFirst) {
  LoadSample();
  // Removes the question from the load, so that the exit question is the first box seen.
  sink_.Clear();
  sink_.Answer(MsgAnswer::Yes);
  W().mnu_f_exit->Action()->trigger();
  ASSERT_EQ(sink_.Shown().size(), 1u);
  EXPECT_EQ(sink_.Shown()[0].text, "Do you wish to save the current file(s) before exiting?");
  for (const char* name : {"P51DF_001.3DZ", "P51DA_001.3DZ", "P51DB_001.3DZ"}) EXPECT_TRUE(fs::exists(folder_ / name));
  // The window has to be hidden and the drawing loop stopped as well, or the program would go on
  // running unseen.
  EXPECT_FALSE(W().isVisible());
  EXPECT_FALSE(OGL.bRunning());
  // The settings were written after the save: the saved name is recent.
  EXPECT_NE(ReadText(ConfigFilePath()).find("P51DF_001.3DZ"), std::string::npos);
}

TEST_F(CommandsTest, ExitWithYesWhenASaveFailsKeepsTheWindowOpen) {
  LoadSample();
  // Blocks the second part only, so the test can see what happens to the parts before and after
  // it.
  fs::create_directory(folder_ / "P51DA_001.3DZ");
  // A text the program would not write itself: if it is still there afterwards, the settings were
  // not saved.
  WriteText(ConfigFilePath(), "untouched");
  sink_.Clear();
  sink_.Answer(MsgAnswer::Yes);
  W().mnu_f_exit->Action()->trigger();
  // The question and one error for the one part that failed; the two successful saves show
  // nothing.
  ASSERT_EQ(sink_.Shown().size(), 2u);
  EXPECT_EQ(sink_.Shown()[0].text, "Do you wish to save the current file(s) before exiting?");
  EXPECT_EQ(sink_.Shown()[1].text, "Error in Save...");
  // The parts that could be written were; the window stays, as after Cancel.
  EXPECT_TRUE(fs::is_regular_file(folder_ / "P51DF_001.3DZ"));
  EXPECT_TRUE(fs::is_regular_file(folder_ / "P51DB_001.3DZ"));
  EXPECT_TRUE(W().isVisible());
  EXPECT_TRUE(OGL.bRunning());
  EXPECT_EQ(ReadText(ConfigFilePath()), "untouched");
  // The failed part keeps its old name, so the next save tries the same _001 name again.
  EXPECT_EQ(TheModel().Slot3DZ(1).FileName, (folder_ / "P51DA.3DZ").string());

  // With the way clear the next exit saves and closes.
  fs::remove(folder_ / "P51DA_001.3DZ");
  sink_.Clear();
  W().mnu_f_exit->Action()->trigger();
  EXPECT_TRUE(fs::is_regular_file(folder_ / "P51DA_001.3DZ"));
  EXPECT_FALSE(W().isVisible());
  EXPECT_FALSE(OGL.bRunning());
}

TEST_F(CommandsTest, ExitWithCancelKeepsTheWindowAndTheSettingsFile) {
  LoadSample();
  WriteText(ConfigFilePath(), "untouched");
  // Taken before the exit, as a save that ran in spite of the cancel would add files.
  const std::vector<std::string> before = FilesInFolder();
  sink_.Clear();
  sink_.Answer(MsgAnswer::Cancel);
  W().mnu_f_exit->Action()->trigger();
  ASSERT_EQ(sink_.Shown().size(), 1u);
  EXPECT_TRUE(W().isVisible());
  EXPECT_TRUE(OGL.bRunning());
  // Settings are written on the way out, so a cancelled exit must not touch them.
  EXPECT_EQ(ReadText(ConfigFilePath()), "untouched");
  EXPECT_EQ(FilesInFolder(), before);
}

TEST_F(CommandsTest, AboutBoxShowsTheProgramsLines) {
  W().mnu_h_about->Action()->trigger();
  ASSERT_EQ(sink_.Shown().size(), 1u);
  const auto& box = sink_.Shown()[0];
  EXPECT_EQ(box.buttons, MsgButtons::OK);
  EXPECT_EQ(box.icon, MsgIcon::None);
  EXPECT_EQ(box.title, "Wirevane");
  EXPECT_EQ(box.text, frm_main_t::AboutText());

  std::vector<std::string> lines;
  size_t start = 0;
  // Splits at CR LF. The position is assigned in the loop's condition, and start moves past both
  // characters; the text after the last break is added below the loop, since no break follows it.
  for (size_t at; (at = box.text.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(box.text.substr(start, at - start));
  lines.push_back(box.text.substr(start));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Wirevane For Linux");
  EXPECT_EQ(lines[1], "Version: 0.1");
  for (int i = 2; i < 5; ++i) EXPECT_FALSE(lines[static_cast<size_t>(i)].empty()) << i;
  EXPECT_EQ(lines[5], "");
  // Searching backwards from position 0 can match only at the very start, so this tests how the
  // line begins.
  EXPECT_EQ(lines[6].rfind("Use this software at your own risk.", 0), 0u);
  // More text has to follow the opening sentence, not just the sentence by itself.
  EXPECT_GT(lines[6].size(), std::string("Use this software at your own risk.").size() + 10);
  // No line break other than CR LF.
  for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace wv::test

// The program has its own main because RunWindowTests takes over the arguments and is given a
// folder pattern of its own, apart from the folder each test gets from FreshTestFolder.
int main(int argc, char** argv) { return wv::test::RunWindowTests(argc, argv, "/tmp/wv_commands_XXXXXX"); }
