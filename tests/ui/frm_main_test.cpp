// The main window and the program's start-up, run for real: the window, its
// rendering context and the render loop under Xvfb, settings and file-type
// registration in a temporary XDG folder.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/settings.h"
#include "app/startup.h"
#include "model/app_globals.h"
#include "model/main_window_hooks.h"
#include "model/model.h"
#include "model/page_fill.h"
#include "render/model_draw.h"
#include "render/ogl_graphics.h"
#include "render/picture_holders.h"
#include "render/render_frame.h"
#include "render/view_options.h"
#include "toolkit/events.h"
#include "toolkit/qt_message_sink.h"
#include "toolkit/units.h"
#include "ui/frm_main.h"
#include "ui/toolbar_images.h"
#include "window_test_support.h"

namespace wv::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own window, because gtest builds a new fixture per test and SetUp calls Start
// again. Most state the tests touch, such as CurrentView, SelectionType and OGL, is global, so a
// test that changes it by hand must leave it fit for the next one.
class MainWindowTest : public WindowTest {
 protected:
  void SetUp() override { Start(SettingsText("178,229,255")); }

  // Asks for a client size and waits until the window reports it, since the window system may
  // apply a resize later than the call. ASSERT_TRUE in a helper returns from the helper only:
  // after a timeout the calling test carries on with the old size, so its own checks will fail as
  // well.
  void ResizeClient(int w, int h) {
    W().SetClientSize(w, h);
    ASSERT_TRUE(WaitFor([&] { return W().ClientWidth() == w && W().ClientHeight() == h; }))
        << "client size " << W().ClientWidth() << " x " << W().ClientHeight() << ", asked " << w << " x " << h;
  }
};

// ---------------------------------------------------------------------------
// Start-up.

TEST_F(MainWindowTest, StartsShownWithItsDesignSizeAndTheContext) {
  EXPECT_TRUE(W().isVisible());
  EXPECT_EQ(W().Caption(), "Wirevane");
  EXPECT_FALSE(W().windowIcon().isNull());
  EXPECT_EQ(W().ClientWidth(), kMainClientWidth);
  EXPECT_EQ(W().ClientHeight(), kMainClientHeight);
  // Centred on the screen.
  const QRect screen = W().screen()->availableGeometry();
  // Two pixels of slack, because the centre of a QRect is an integer and both rectangles may
  // round, so an exact match would depend on odd or even sizes.
  EXPECT_LE(std::abs(W().frameGeometry().center().x() - screen.center().x()), 2);
  EXPECT_LE(std::abs(W().frameGeometry().center().y() - screen.center().y()), 2);

  EXPECT_TRUE(OGL.bRunning());
  EXPECT_NE(OGL.hRC(), 0);
  // Red, green and blue together, eight bits each.
  EXPECT_EQ(OGL.ColourBits(), 24);
  // The context lives on the 3D view.
  EXPECT_EQ(OGL.ViewContainer()->parentWidget(), W().pic_render);
}

// Nothing is called here beyond the fixture's Start, so each value below is a result of start-up
// alone.
TEST_F(MainWindowTest, LoadStepChoosesPickRegistersAndShowsTabOne) {
  EXPECT_EQ(MouseMode, kMousePick);
  EXPECT_EQ(W().lbl_help->Caption(), "Left Mouse: PICK");
  EXPECT_EQ(SelectionType, 1);
  EXPECT_EQ(CurrentView, kViewPerspective);
  EXPECT_EQ(TheModel().M_Type, kModelNone);
  // The registration files are looked for under TempRoot, so the test neither reads nor depends on
  // the desktop entries of the user who runs it.
  EXPECT_TRUE(fs::exists(TempRoot() / "data" / "applications" / "wirevane.desktop"));
  EXPECT_TRUE(fs::exists(TempRoot() / "data" / "mime" / "packages" / "wirevane.xml"));
}

// One sky setting as written in the settings file, with the three numbers it should be read as.
struct SkyCase {
  const char* setting;
  int rgb[3];
};

// Adds a parameter to the existing fixture through WithParamInterface, since the base is already a
// gtest Test. Its SetUp replaces the base version instead of calling it, so that Start runs once,
// with the colour under test.
class FirstFrameTest : public MainWindowTest, public ::testing::WithParamInterface<SkyCase> {
 protected:
  void SetUp() override { Start(SettingsText(GetParam().setting)); }
};

TEST_P(FirstFrameTest, ClearsToTheSkyColourOver256) {
  GLfloat clear[4] = {};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  // The divisor is 256, not 255: a component of 255 gives 0.99609 and 178 gives 0.6953125. Full
  // white is therefore just short of 1.0, and changing the divisor would fail this line.
  for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(clear[c], static_cast<float>(GetParam().rgb[c] / 256.0)) << c;

  // Read the frame between its clear and its swap.
  GLubyte pixel[4] = {};
  // The pixel is near the lower left corner, as OpenGL counts rows from the bottom. The hook
  // captures the local array by reference, so it has to run while this test is still active, which
  // the direct call to Render_Frame ensures.
  SetDrawHook([&] { glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel); });
  Render_Frame();
  for (int c = 0; c < 3; ++c) {
    // Takes the clear colour back to a byte: 178 / 256 * 255 is 177.3 and 128 / 256 * 255 is
    // 127.5. The second may be stored as 127 or 128, hence the tolerance of one.
    const double expected = GetParam().rgb[c] / 256.0 * 255.0;
    EXPECT_NEAR(pixel[c], expected, 1.0) << c;
  }
}

// The third case has leading zeros, which must be read as decimal: 064 has to give 64, where an
// octal reading would give 52.
INSTANTIATE_TEST_SUITE_P(Sky, FirstFrameTest,
                         ::testing::Values(SkyCase{"178,229,255", {178, 229, 255}},
                                           SkyCase{"255,255,255", {255, 255, 255}},
                                           SkyCase{"000,128,064", {0, 128, 64}}));

// The loop does not return by itself, so the timer has to be set before it is entered. The timer
// fires from the events handled inside the loop and unloads the window there, which is also how a
// user's close arrives.
TEST_F(MainWindowTest, RenderLoopRunsUntilTheWindowCloses) {
  int frames = 0;
  SetDrawHook([&] { ++frames; });
  QTimer::singleShot(300, [] { frm_main().Unload(); });
  RunRenderLoop();
  EXPECT_FALSE(OGL.bRunning());
  // A single frame could come from one draw before the loop checks its condition, so more than one
  // is asked for.
  EXPECT_GT(frames, 1);
  EXPECT_FALSE(W().isVisible());
}

// ---------------------------------------------------------------------------
// Closing.

TEST_F(MainWindowTest, ClosingWithNothingLoadedAsksNothingAndWritesTheSettings) {
  // With the old file gone, the text read further down can only have been written by Unload.
  fs::remove(ConfigFilePath());
  EXPECT_TRUE(W().Unload());
  EXPECT_TRUE(sink_.Shown().empty());
  EXPECT_FALSE(OGL.bRunning());
  EXPECT_FALSE(W().isVisible());
  const std::string written = ReadText(ConfigFilePath());
  // Start was given this same text, so the equality also proves a round trip: the settings that
  // were read come out unchanged when nothing was altered.
  EXPECT_EQ(written, SettingsText("178,229,255"));
}

// Unload returns whether the window closed. The test takes both ways through the question on the
// same window: first Cancel, which must change nothing, then No, which must close it.
TEST_F(MainWindowTest, CancelAtTheExitQuestionKeepsTheWindowAndTheSettingsFile) {
  const fs::path model = TempRoot() / "plane.3db";
  WriteText(model, "");
  TheModel().Load(model.string());
  // The exit question depends on a model being loaded, so the test stops here if the empty file
  // did not count as one.
  ASSERT_NE(TheModel().M_Type, kModelNone);
  // A marker that no settings writer would produce. If it is still there after Cancel, the file
  // was not rewritten.
  WriteText(ConfigFilePath(), "untouched");

  // The reply has to be in place before Unload, because the question is asked and answered inside
  // that call.
  sink_.Answer(MsgAnswer::Cancel);
  EXPECT_FALSE(W().Unload());
  ASSERT_EQ(sink_.Shown().size(), 1u);
  const auto& box = sink_.Shown()[0];
  EXPECT_EQ(box.text, "Do you wish to save the current file(s) before exiting?");
  EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(box.icon, MsgIcon::None);
  EXPECT_EQ(box.title, "Wirevane");
  EXPECT_TRUE(W().isVisible());
  EXPECT_TRUE(OGL.bRunning());
  EXPECT_EQ(ReadText(ConfigFilePath()), "untouched");

  // No: nothing saved, the settings written, the loop told to stop.
  sink_.Answer(MsgAnswer::No);
  EXPECT_TRUE(W().Unload());
  EXPECT_FALSE(OGL.bRunning());
  const std::string written = ReadText(ConfigFilePath());
  // Searching backwards from position 0 can match only at position 0, so this is a test for a
  // prefix. The loaded model must be the first recent file, on the first line, ended by a carriage
  // return and a line feed.
  EXPECT_EQ(written.rfind("Recent1 " + model.string() + "\r\n", 0), 0u) << written;
}

TEST_F(MainWindowTest, EndStepsUnloadAnOpenWindowWithoutAsking) {
  // As when the context could not be made: the loop never ran and the
  // document is released before the window is unloaded.
  const fs::path model = TempRoot() / "plane.3db";
  WriteText(model, "");
  TheModel().Load(model.string());
  fs::remove(ConfigFilePath());
  // Sets the state by hand that a failed context would leave, so that ShutDown finds a window
  // still open and a loop that is not running.
  OGL.bRunning(false);
  ShutDown();
  EXPECT_TRUE(sink_.Shown().empty());
  // ShutDown has destroyed the window, so from here on the checks must not go through W(). A
  // context handle of 0 shows that the rendering context went with it.
  EXPECT_FALSE(frm_main_exists());
  EXPECT_TRUE(fs::exists(ConfigFilePath()));
  EXPECT_EQ(OGL.hRC(), 0);
}

// ---------------------------------------------------------------------------
// Tabs and the panel.

TEST_F(MainWindowTest, EachTabSizesThePanelToItsPage) {
  // Tab 1 comes last because it is the one shown at start. Selecting it first would be no change,
  // while in this order each step is a real switch.
  for (int t : {2, 3, 4, 5, 6, 7, 1}) {
    W().Tab_Edit->SetSelectedItem(t);
    SCOPED_TRACE(t);
    EXPECT_EQ(SelectionType, t);
    // The widths form a chain that starts at the page. For a page 300 wide, the strip is 332 and
    // the button starts at 331, overlapping the strip by one pixel. The panel is then 331 plus the
    // button's width, and the 3D view starts where the panel ends and takes the rest of the
    // client.
    EXPECT_EQ(W().Tab_Edit->width(), W().fra_edit(t).width() + 32);
    EXPECT_EQ(W().cmd_showhide->x(), W().Tab_Edit->width() - 1);
    EXPECT_EQ(W().Pic_Edit->width(), W().Tab_Edit->width() + W().cmd_showhide->width() - 1);
    EXPECT_EQ(W().pic_render->x(), W().Pic_Edit->width());
    EXPECT_EQ(W().pic_render->width(), W().ClientWidth() - W().Pic_Edit->width());
    // The page in front is the tab's.
    const QWidget* front = nullptr;
    // Qt keeps the children of a widget in stacking order, with the topmost last. Overwriting the
    // pointer at each match therefore leaves the page that lies in front.
    for (QObject* child : W().Pic_Edit->children())
      for (int i = 1; i <= 7; ++i)
        if (child == &W().fra_edit(i)) front = &W().fra_edit(i);
    EXPECT_EQ(front, &W().fra_edit(t));
  }
}

TEST_F(MainWindowTest, NodesTabTurnsTheNodeDisplayOnAndLeavesItOn) {
  // Start with the menu item and the button both off, so that the switch to tab 4 has to turn on
  // each of them. They are two controls for one state and must agree.
  W().mnu_v_nodes->SetChecked(false);
  W().tlb_main->SetValue("Nodes", 0);
  W().Tab_Edit->SetSelectedItem(4);
  EXPECT_TRUE(W().mnu_v_nodes->Checked());
  EXPECT_EQ(W().tlb_main->Value("Nodes"), 1);
  EXPECT_TRUE(GetViewOptions().mnu_v_nodes());
  // Leaving the tab must not undo the display: the switch to tab 4 turns it on, but no tab turns
  // it off.
  W().Tab_Edit->SetSelectedItem(2);
  EXPECT_TRUE(W().mnu_v_nodes->Checked());
  EXPECT_EQ(W().tlb_main->Value("Nodes"), 1);
}

TEST_F(MainWindowTest, CentreMoverTabZeroesTheMovers) {
  // A mover has a value and a remembered last value. Both are set to 10 here, and both must return
  // to 0, or the next step of the mover would be measured from a stale position.
  W().upd_5_x->SetValue(10);
  W().centre_last_x = 10;
  W().Tab_Edit->SetSelectedItem(5);
  EXPECT_EQ(W().upd_5_x->Value(), 0);
  EXPECT_EQ(W().centre_last_x, 0);
  EXPECT_EQ(W().upd_5_y->Value(), 0);
  EXPECT_EQ(W().upd_5_z->Value(), 0);
}

TEST_F(MainWindowTest, PanelButtonTwiceReturnsToTheStartLayout) {
  // The layout is recorded before the first press, so the second press is compared with the actual
  // start layout rather than with computed numbers.
  const QRect panel = W().Pic_Edit->geometry();
  const QRect view = W().pic_render->geometry();
  const int button = W().cmd_showhide->width();

  W().cmd_showhide->Press();
  EXPECT_EQ(W().cmd_showhide->Caption(), ">");
  // Only the button stays in view, and the 3D view begins right after it.
  EXPECT_EQ(W().Pic_Edit->x() + W().Pic_Edit->width(), button);
  EXPECT_EQ(W().pic_render->x(), button);
  EXPECT_EQ(W().pic_render->width(), W().ClientWidth() - button);
  // A resize keeps the panel out.
  W().Form_Resize();
  EXPECT_EQ(W().Pic_Edit->x() + W().Pic_Edit->width(), button);

  W().cmd_showhide->Press();
  EXPECT_EQ(W().cmd_showhide->Caption(), "<");
  EXPECT_EQ(W().Pic_Edit->geometry(), panel);
  EXPECT_EQ(W().pic_render->geometry(), view);
}

// ---------------------------------------------------------------------------
// Layout.

TEST_F(MainWindowTest, LayoutFillsTheClientBelowTheToolbar) {
  // Round numbers that differ from the design size, so that a layout which ran only at start-up
  // would fail here.
  ResizeClient(900, 700);
  frm_main_t& w = W();
  const int bar = w.tlb_main->height();
  EXPECT_GT(bar, 0);
  EXPECT_EQ(w.tlb_main->geometry(), QRect(0, 0, 900, bar));
  EXPECT_EQ(w.Pic_Edit->geometry(), QRect(0, bar, w.Pic_Edit->width(), 700 - bar));
  EXPECT_EQ(w.pic_render->geometry(), QRect(w.Pic_Edit->width(), bar, 900 - w.Pic_Edit->width(), 700 - bar));
  // The 14 pixels are what the strip and the help label leave free of the panel's height; 7 of
  // them are the gap between the two, as the next check shows.
  EXPECT_EQ(w.Tab_Edit->height(), w.Pic_Edit->height() - w.lbl_help->height() - 14);
  EXPECT_EQ(w.lbl_help->y(), w.Tab_Edit->y() + w.Tab_Edit->height() + 7);
  EXPECT_EQ(w.lbl_help->width(), w.cmd_showhide->x() - w.lbl_help->x() - 7);
  EXPECT_EQ(w.cmd_showhide->height(), w.Pic_Edit->height());
  // The notepad is sized from the outer height of the window, in twips, and not from the client.
  // Twips turns the result into pixels.
  EXPECT_EQ(w.txt_notepad->height(), Twips(w.OuterHeightTwips() - 3000));

  const QWidget& first = w.fra_edit(1);
  // The margin above the page is repeated below it. With a strip 600 high and the page 4 pixels
  // down, the page is 592 high.
  const int pageHeight = w.Tab_Edit->height() - 2 * (first.y() - w.Tab_Edit->y());
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w.fra_edit(i).pos(), first.pos());
    EXPECT_EQ(w.fra_edit(i).height(), pageHeight);
    EXPECT_FALSE(w.fra_edit(i).Border());
  }
  // Five pages share the width of the first; pages 3 and 6 have widths of their own, and the panel
  // changes its width when they are shown.
  for (int i : {2, 4, 5, 7}) EXPECT_EQ(w.fra_edit(i).width(), first.width()) << i;
  EXPECT_EQ(w.fra_edit(3).width(), Twips(5055));
  EXPECT_EQ(w.fra_edit(6).width(), Twips(3975));

  // The projection follows the view's new shape.
  GLint viewport[4] = {};
  // The viewport is returned as x, y, width and height, so entries 2 and 3 are the size. It is
  // read from the live context, which proves that the resize reached OpenGL and not just the
  // widgets.
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], w.pic_render->width());
  EXPECT_EQ(viewport[3], w.pic_render->height());
}

TEST_F(MainWindowTest, EveryControlOfEveryPageShowsAtTheDefaultSize) {
  frm_main_t& w = W();
  // The checks hold for the default size only, so the test stops if the window did not open at it.
  ASSERT_EQ(w.ClientWidth(), kMainClientWidth);
  ASSERT_EQ(w.ClientHeight(), kMainClientHeight);
  // No taller than the design's toolbar.
  EXPECT_LE(w.tlb_main->height(), Twips(360));
  for (int t = 1; t <= EditPages::kPageCount; ++t) {
    SCOPED_TRACE(t);
    w.Tab_Edit->SetSelectedItem(t);
    // Lets Qt handle the pending show and layout events of the new page before visibility and
    // positions are read.
    QApplication::processEvents();
    const Frame& page = w.fra_edit(t);
    // The page lies inside the strip, the strip inside the panel, the panel
    // inside the window.
    EXPECT_TRUE(w.Tab_Edit->geometry().contains(page.geometry()));
    EXPECT_LE(w.Pic_Edit->geometry().bottom(), w.ClientHeight() - 1);
    const QRect inside(QPoint(0, 0), page.size());
    for (QObject* child : page.children()) {
      auto* control = qobject_cast<QWidget*>(child);
      // The children of a QObject may include objects that are not widgets, and widgets that are
      // windows of their own, such as popups. Neither has a place inside the page.
      if (!control || control->isWindow()) continue;
      EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
      // The rectangle is in the page's own coordinates, starting at 0, 0, as are the geometries of
      // its children. A control that sticks out by one pixel fails.
      EXPECT_TRUE(inside.contains(control->geometry()))
          << control->objectName().toStdString() << " at " << control->y() << " + " << control->height()
          << " in a page of " << page.height();
    }
  }
}

TEST_F(MainWindowTest, ThePanelIsOneSurfaceAroundEachPage) {
  frm_main_t& w = W();
  for (int t = 1; t <= EditPages::kPageCount; ++t) {
    SCOPED_TRACE(t);
    w.Tab_Edit->SetSelectedItem(t);
    QApplication::processEvents();
    // Renders the panel into an image. On a scaled display the image has more pixels than the
    // widget has units, so widget coordinates are multiplied by the ratio before each lookup.
    const QImage shot = w.Pic_Edit->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRect page = w.fra_edit(t).geometry();
    const QRect strip = w.Tab_Edit->geometry();
    const QRgb grey = w.fra_edit(t).palette().color(QPalette::Window).rgb();
    // Beside the page up to the panel button, and under it down to the end
    // of the strip, the panel shows the page's own grey.
    int other = 0;
    // Scans the area that the strip covers, skips the page itself and counts the pixels of another
    // colour. The count is checked once after the loops, which gives one failure instead of one
    // for each pixel.
    for (int y = strip.top(); y <= strip.bottom(); ++y)
      for (int x = page.left(); x < w.cmd_showhide->x(); ++x) {
        if (page.contains(x, y)) continue;
        other += shot.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)) != grey;
      }
    EXPECT_EQ(other, 0);
    EXPECT_LE(strip.bottom() - page.bottom(), 3);
  }
}

// Replaces the two texture window callbacks with counters, then minimises and restores. A
// minimised window must not be laid out, or the panel and the view would be computed from a
// useless client size.
TEST_F(MainWindowTest, MinimisingTakesTheTextureWindowAlongAndLaysNothingOut) {
  int minimised = 0;
  int restored = 0;
  W().minimiseTextureWindow = [&] { ++minimised; };
  W().restoreTextureWindow = [&] { ++restored; };
  const QRect panel = W().Pic_Edit->geometry();
  const QRect view = W().pic_render->geometry();
  const QRect tabs = W().Tab_Edit->geometry();
  const QRect help = W().lbl_help->geometry();
  W().SetWindowState(FormState::Minimized);
  // The change of state comes back through the window system, so it is awaited rather than
  // expected at once. The counter may go past 1, as the state can be reported more than once.
  ASSERT_TRUE(WaitFor([&] { return minimised > 0; })) << "the texture window was never minimised";
  EXPECT_EQ(W().WindowState(), FormState::Minimized);
  EXPECT_GE(minimised, 1);
  EXPECT_EQ(W().Pic_Edit->geometry(), panel);
  EXPECT_EQ(W().pic_render->geometry(), view);
  EXPECT_EQ(W().Tab_Edit->geometry(), tabs);
  EXPECT_EQ(W().lbl_help->geometry(), help);
  EXPECT_EQ(restored, 0);
  // Restoring the main window lays it out and brings the texture window back.
  const int before = minimised;
  W().SetWindowState(FormState::Normal);
  ASSERT_TRUE(WaitFor([&] { return W().WindowState() == FormState::Normal && restored > 0; }))
      << "the window was never restored with its texture window";
  EXPECT_EQ(minimised, before);
  EXPECT_GE(restored, 1);
  // The callbacks capture local variables by reference. They must be cleared before the test
  // returns, since the window outlives those locals and would otherwise call into a dead stack
  // frame.
  W().minimiseTextureWindow = nullptr;
  W().restoreTextureWindow = nullptr;
}

TEST_F(MainWindowTest, ClientSmallerThanTheToolbarKeepsTheHeights) {
  const int bar = W().tlb_main->height();
  const int panel = W().Pic_Edit->height();
  const int view = W().pic_render->height();
  // Four pixels less than the toolbar would leave a height of -4 for the panel and the view. The
  // layout keeps the last heights in that case, while the panel still sits right below the
  // toolbar.
  ResizeClient(800, bar - 4);
  ASSERT_LE(W().ClientHeight(), bar);
  EXPECT_EQ(W().Pic_Edit->height(), panel);
  EXPECT_EQ(W().pic_render->height(), view);
  EXPECT_EQ(W().Pic_Edit->y(), bar);
}

TEST_F(MainWindowTest, ClientNarrowerThanThePanelKeepsTheViewWidth) {
  const int view = W().pic_render->width();
  // Ten pixels narrower than the panel, so the rest for the view would be -10. Its width stays as
  // it was, but its x still follows the panel's right edge.
  const int narrow = W().Pic_Edit->width() - 10;
  ResizeClient(narrow, 600);
  ASSERT_LE(W().ClientWidth(), W().pic_render->x());
  EXPECT_EQ(W().pic_render->width(), view);
  EXPECT_EQ(W().pic_render->x(), W().Pic_Edit->width());
}

TEST_F(MainWindowTest, ResizeInAFixedViewKeepsZoomAndPan) {
  // Sets the global directly, without the menu, so that no view handler touches the camera and the
  // resize alone is tested.
  CurrentView = kViewTop;
  model& cam = TheModel();
  cam.m_zoom = 80;
  cam.m_xpos = 5;
  cam.m_ypos = -3;
  ResizeClient(700, 500);
  EXPECT_FLOAT_EQ(cam.m_zoom, 80);
  EXPECT_FLOAT_EQ(cam.m_xpos, 5);
  EXPECT_FLOAT_EQ(cam.m_ypos, -3);

  GLfloat m[16] = {};
  glGetFloatv(GL_PROJECTION_MATRIX, m);
  const double a = static_cast<double>(W().pic_render->width()) / W().pic_render->height();
  // The mirrored box: left a*z - x, right -a*z - x, bottom y + z, top y - z.
  EXPECT_NEAR(m[0], -1.0 / (a * 80), 1e-6);
  EXPECT_NEAR(m[5], -1.0 / 80, 1e-6);
  EXPECT_NEAR(m[12], -5.0 / (a * 80), 1e-6);
  EXPECT_NEAR(m[13], -3.0 / 80, 1e-6);
  // CurrentView is a global, so the test puts back the value that start-up gives it.
  CurrentView = kViewPerspective;
}

TEST_F(MainWindowTest, ResizeInPerspectiveSetsThePerspectiveAgain) {
  model& cam = TheModel();
  cam.m_zoom = -250;
  cam.m_xrot = 135;
  ResizeClient(640, 480);
  EXPECT_FLOAT_EQ(cam.m_zoom, -250);
  EXPECT_FLOAT_EQ(cam.m_xrot, 135);
  GLfloat m[16] = {};
  glGetFloatv(GL_PROJECTION_MATRIX, m);
  // The cotangent of half the vertical angle, so the field of view is 45 degrees and f is about
  // 2.4142. It stands unchanged in m[5], and m[0] is divided by the aspect ratio: at 1.5 it would
  // be about 1.609. A resize thus changes the horizontal scale only.
  const double f = 1.0 / std::tan(22.5 * M_PI / 180.0);
  const double a = static_cast<double>(W().pic_render->width()) / W().pic_render->height();
  EXPECT_NEAR(m[5], f, 1e-5);
  EXPECT_NEAR(m[0], f / a, 1e-5);
}

// ---------------------------------------------------------------------------
// Menus.

struct MenuRow {
  // A pointer to member instead of a pointer to the item, so that the table can be built once and
  // applied to the window of whichever test is running.
  MenuItem* frm_main_t::*item;
  const char* name;
  const char* caption;
  const char* shortcut;
  bool visible, enabled, checked;
};

constexpr bool V = true, H = false;  // visible, hidden
constexpr bool E = true, D = false;  // enabled, disabled
constexpr bool C = true, U = false;  // checked, unchecked

// The expected state of the menus right after start-up. The table is a static local, built at the
// first call. The two hidden separators belong to the recent lists and stay hidden while those are
// empty.
const std::vector<MenuRow>& MenuRows() {
  using F = frm_main_t;
  static const std::vector<MenuRow> rows = {
      {&F::mnu_file, "mnu_file", "&Model", "", V, E, U},
      {&F::mnu_f_load, "mnu_f_load", "&Load Model...", "Ctrl+O", V, E, U},
      {&F::mnu_f_save, "mnu_f_save", "&Save Model", "Ctrl+S", V, E, U},
      {&F::mnu_f_saveas, "mnu_f_saveas", "Save Model &As...", "F12", V, E, U},
      {&F::mnu_f_saveall, "mnu_f_saveall", "Save A&ll", "", V, E, U},
      {&F::mnu_f_5, "mnu_f_5", "-", "", V, E, U},
      {&F::mnu_f_2, "mnu_f_2", "-", "", H, E, U},
      {&F::mnu_f_exit, "mnu_f_exit", "E&xit", "", V, E, U},
      {&F::mnu_project, "mnu_project", "&Project", "", V, E, U},
      {&F::mnu_f_loadproject, "mnu_f_loadproject", "Load &Project...", "", V, E, U},
      {&F::mnu_f_saveproject, "mnu_f_saveproject", "Save Project...", "", V, E, U},
      {&F::mnu_p_1, "mnu_p_1", "-", "", H, E, U},
      {&F::mnu_view, "mnu_view", "&View", "", V, E, U},
      {&F::mnu_v_texwindow, "mnu_v_texwindow", "Texture &Window...", "", V, E, U},
      {&F::mnu_v_3, "mnu_v_3", "-", "", V, E, U},
      {&F::mnu_v_view, "mnu_v_view", "&Views", "", V, E, U},
      {&F::mnu_v_left, "mnu_v_left", "&Left View", "Ctrl+L", V, E, U},
      {&F::mnu_v_top, "mnu_v_top", "&Top View", "Ctrl+T", V, E, U},
      {&F::mnu_v_front, "mnu_v_front", "&Front View", "Ctrl+F", V, E, U},
      {&F::mnu_v_underside, "mnu_v_underside", "&Underside View", "", V, E, U},
      {&F::mnu_v_right, "mnu_v_right", "&Right View", "", V, E, U},
      {&F::mnu_v_back, "mnu_v_back", "&Back View", "", V, E, U},
      {&F::mnu_v_v_1, "mnu_v_v_1", "-", "", V, E, U},
      {&F::mnu_v_persp, "mnu_v_persp", "&Persepctive View", "Ctrl+P", V, E, C},
      {&F::mnu_v_1, "mnu_v_1", "-", "", V, E, U},
      {&F::mnu_v_texture, "mnu_v_texture", "Text&ured Faces", "", V, E, C},
      {&F::mnu_v_faces, "mnu_v_faces", "&Face Outlines", "", V, E, U},
      {&F::mnu_v_nodes, "mnu_v_nodes", "&Nodes", "", V, E, U},
      {&F::mnu_v_rs, "mnu_v_rs", "&Rendering Sequence", "", V, D, U},
      {&F::mnu_tools, "mnu_tools", "&Tools", "", V, E, U},
      {&F::mnu_v_pan, "mnu_v_pan", "P&an", "", V, E, U},
      {&F::mnu_v_rotate, "mnu_v_rotate", "&Rotate", "", V, E, U},
      {&F::mnu_v_bank, "mnu_v_bank", "&Bank", "", V, E, U},
      {&F::mnu_v_zoom, "mnu_v_zoom", "&Zoom", "", V, E, U},
      {&F::mnu_v_zoomextents, "mnu_v_zoomextents", "Zoom E&xtents", "", V, E, U},
      {&F::mnu_v_2, "mnu_v_2", "-", "", V, E, U},
      {&F::mnu_m_pick, "mnu_m_pick", "&Pick", "", V, E, C},
      {&F::mnu_m_move, "mnu_m_move", "&Move", "", V, E, U},
      {&F::mnu_m_axis, "mnu_m_axis", "Modify &Axis", "", V, E, U},
      {&F::mnu_m_a_x, "mnu_m_a_x", "&X", "", V, E, C},
      {&F::mnu_m_a_y, "mnu_m_a_y", "&Y", "", V, E, U},
      {&F::mnu_m_a_z, "mnu_m_a_z", "&Z", "", V, E, U},
      {&F::mnu_f_1, "mnu_f_1", "-", "", V, E, U},
      {&F::mnu_f_options, "mnu_f_options", "&Options...", "", V, E, U},
      {&F::mnu_help, "mnu_help", "&Help", "", V, E, U},
      {&F::mnu_h_about, "mnu_h_about", "&About...", "", V, E, U},
  };
  return rows;
}

TEST_F(MainWindowTest, MenuItemsHaveTheirDesignCaptionsShortcutsAndStates) {
  for (const MenuRow& row : MenuRows()) {
    SCOPED_TRACE(row.name);
    MenuItem* item = W().*row.item;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption(), row.caption);
    // Separators show their line only, no "-" beside it.
    if (std::string(row.caption) == "-") {
      // The item still answers "-" as its caption, while the Qt action behind it is a separator
      // with no text.
      EXPECT_TRUE(item->Action()->isSeparator());
      EXPECT_TRUE(item->Action()->text().isEmpty());
    }
    EXPECT_EQ(item->Shortcut(), row.shortcut);
    EXPECT_EQ(item->Visible(), row.visible);
    // A hidden action answers disabled whatever its own state.
    if (row.visible) {
      EXPECT_EQ(item->Enabled(), row.enabled);
    }
    EXPECT_EQ(item->Checked(), row.checked);
  }
  // The recent entries are control arrays numbered from 0 to 3. They exist from the start, hidden
  // and without a caption, and are filled in later instead of being created.
  for (int i = 0; i < 4; ++i) {
    for (ControlArray<MenuItem>* arr : {&W().mnu_f_recent, &W().mnu_p_recent}) {
      SCOPED_TRACE(i);
      MenuItem& item = (*arr)(i);
      EXPECT_EQ(item.Index(), i);
      EXPECT_EQ(item.Caption(), "");
      EXPECT_FALSE(item.Visible());
    }
  }
}

TEST_F(MainWindowTest, MenusNestAsDesigned) {
  frm_main_t& w = W();
  // Turns menu items into their Qt actions, so that a whole menu is compared as one list of
  // pointers. A missing, extra or misplaced item fails, and so does a separate action that merely
  // has the same caption.
  auto actions = [](std::initializer_list<MenuItem*> items) {
    QList<QAction*> list;
    for (MenuItem* i : items) list.push_back(i->Action());
    return list;
  };
  auto recent = [](ControlArray<MenuItem>& arr) {
    std::vector<MenuItem*> v;
    for (int i = 0; i < 4; ++i) v.push_back(&arr(i));
    return v;
  };
  const auto files = recent(w.mnu_f_recent);
  const auto projects = recent(w.mnu_p_recent);
  EXPECT_EQ(w.mnu_file->Menu()->actions(),
            actions({w.mnu_f_load, w.mnu_f_save, w.mnu_f_saveas, w.mnu_f_saveall, w.mnu_f_5, files[0], files[1],
                     files[2], files[3], w.mnu_f_2, w.mnu_f_exit}));
  EXPECT_EQ(w.mnu_project->Menu()->actions(),
            actions({w.mnu_f_loadproject, w.mnu_f_saveproject, w.mnu_p_1, projects[0], projects[1], projects[2],
                     projects[3]}));
  EXPECT_EQ(w.mnu_view->Menu()->actions(),
            actions({w.mnu_v_texwindow, w.mnu_v_3, w.mnu_v_view, w.mnu_v_1, w.mnu_v_texture, w.mnu_v_faces,
                     w.mnu_v_nodes, w.mnu_v_rs}));
  EXPECT_EQ(w.mnu_v_view->Menu()->actions(),
            actions({w.mnu_v_left, w.mnu_v_top, w.mnu_v_front, w.mnu_v_underside, w.mnu_v_right, w.mnu_v_back,
                     w.mnu_v_v_1, w.mnu_v_persp}));
  EXPECT_EQ(w.mnu_tools->Menu()->actions(),
            actions({w.mnu_v_pan, w.mnu_v_rotate, w.mnu_v_bank, w.mnu_v_zoom, w.mnu_v_zoomextents, w.mnu_v_2,
                     w.mnu_m_pick, w.mnu_m_move, w.mnu_m_axis, w.mnu_f_1, w.mnu_f_options}));
  EXPECT_EQ(w.mnu_m_axis->Menu()->actions(), actions({w.mnu_m_a_x, w.mnu_m_a_y, w.mnu_m_a_z}));
  EXPECT_EQ(w.mnu_help->Menu()->actions(), actions({w.mnu_h_about}));
  EXPECT_EQ(w.menuBar()->actions(), actions({w.mnu_file, w.mnu_project, w.mnu_view, w.mnu_tools, w.mnu_help}));
}

TEST_F(MainWindowTest, ViewToolAndAxisItemsAreRadioGroups) {
  frm_main_t& w = W();
  // Checks an item away from the start state and then back again, so the release of the other item
  // is seen in both directions.
  w.mnu_v_right->SetChecked(true);
  EXPECT_FALSE(w.mnu_v_persp->Checked());
  w.mnu_v_persp->SetChecked(true);
  EXPECT_FALSE(w.mnu_v_right->Checked());
  EXPECT_EQ(w.mnu_views_group.Items().size(), 7u);

  w.mnu_v_bank->SetChecked(true);
  EXPECT_FALSE(w.mnu_m_pick->Checked());
  EXPECT_EQ(w.mnu_tools_group.Items().size(), 6u);

  w.mnu_m_a_z->SetChecked(true);
  EXPECT_FALSE(w.mnu_m_a_x->Checked());
  // The drawing code asks the view options rather than the menu, so the change has to be visible
  // there too.
  EXPECT_TRUE(GetViewOptions().mnu_m_a_z());
  EXPECT_FALSE(GetViewOptions().mnu_m_a_x());
  EXPECT_EQ(w.mnu_axes_group.Items().size(), 3u);
}

// ---------------------------------------------------------------------------
// Toolbar and images.

struct ButtonRow {
  // Separators have an empty key and so can be found by position only. The image is a key of the
  // image list; it differs from the button's own key just for the three drop-down buttons, whose
  // picture shows the current state.
  const char* key;
  ButtonStyle style;
  const char* tooltip;
  const char* image;
  bool pressed;
};

// The expected toolbar, left to right. Among the group buttons one is pressed in each run between
// separators: X, Pick and Persp, the same choices as the checked menu items.
const std::vector<ButtonRow>& ButtonRows() {
  using S = ButtonStyle;
  static const std::vector<ButtonRow> rows = {
      {"Open", S::Default, "Open File", "Open", false},
      {"Save", S::Default, "Save File", "Save", false},
      {"", S::Separator, "", "", false},
      {"X", S::ButtonGroup, "Modify X Axis (X)", "X", true},
      {"Y", S::ButtonGroup, "Modify Y Axis (Y)", "Y", false},
      {"Z", S::ButtonGroup, "Modify Z Axis (Z)", "Z", false},
      {"", S::Separator, "", "", false},
      {"Pick", S::ButtonGroup, "Pick (A)", "Pick", true},
      {"Move", S::ButtonGroup, "Move (M)", "Move", false},
      {"Zoom", S::ButtonGroup, "Zoom the View (Q)", "Zoom", false},
      {"Pan", S::ButtonGroup, "Pan the View (R)", "Pan", false},
      {"Rotate", S::ButtonGroup, "Rotate the View", "Rotate", false},
      {"Bank", S::ButtonGroup, "Bank the Aircraft (B)", "Bank", false},
      {"", S::Separator, "", "", false},
      {"ZoomExtents", S::Default, "Zoom Extents (E)", "ZoomExtents", false},
      {"", S::Separator, "", "", false},
      {"Texture", S::Check, "Toggle Texture On/Off (V)", "Texture", true},
      {"Faces", S::Check, "Toggle Faces On/Off (W)", "Faces", false},
      {"Nodes", S::Check, "Toggle Nodes On/Off (N)", "Nodes", false},
      {"RS", S::Check, "Toggle Rendering Sequence On/Off", "RS", false},
      {"", S::Separator, "", "", false},
      {"Top", S::ButtonGroup, "Top View (T)", "Top", false},
      {"Left", S::ButtonGroup, "Left View (L)", "Left", false},
      {"Front", S::ButtonGroup, "Front View (F)", "Front", false},
      {"Underside", S::ButtonGroup, "Underside View", "Underside", false},
      {"Right", S::ButtonGroup, "Right View", "Right", false},
      {"Back", S::ButtonGroup, "Back View", "Back", false},
      {"Persp", S::ButtonGroup, "Perpsective View (P)", "Persp", true},
      {"", S::Separator, "", "", false},
      {"Pilot", S::DropDown, "Pilot State (C)", "PilotAlive", false},
      {"LG", S::DropDown, "Landing Gear State (G)", "LGDown", false},
      {"Wing", S::DropDown, "Wing Damage State (D)", "WingOK", false},
  };
  return rows;
}

TEST_F(MainWindowTest, ToolbarHasItsThirtyTwoButtons) {
  ToolBar& bar = *W().tlb_main;
  // The loop below indexes the actions by row number, so a wrong count has to stop the test first.
  ASSERT_EQ(bar.ButtonCount(), 32);
  const QList<QAction*> actions = bar.actions();
  for (size_t i = 0; i < ButtonRows().size(); ++i) {
    const ButtonRow& row = ButtonRows()[i];
    // The position, counted from 1, is part of the trace because the key alone says nothing for a
    // separator.
    SCOPED_TRACE(std::to_string(i + 1) + " " + row.key);
    QAction* a = actions[static_cast<int>(i)];
    if (row.style == ButtonStyle::Separator) {
      EXPECT_TRUE(a->isSeparator());
      continue;
    }
    ASSERT_EQ(a, bar.ButtonAction(row.key));
    EXPECT_EQ(a->text(), QString());
    EXPECT_EQ(bar.ToolTipText(row.key), row.tooltip);
    EXPECT_EQ(bar.Image(row.key), row.image);
    EXPECT_EQ(bar.Value(row.key), row.pressed ? 1 : 0);
    // Membership of an action group is what makes the buttons release one another; Check buttons
    // are checkable but must stand alone.
    EXPECT_EQ(a->actionGroup() != nullptr, row.style == ButtonStyle::ButtonGroup);
    EXPECT_EQ(a->isCheckable(), row.style == ButtonStyle::ButtonGroup || row.style == ButtonStyle::Check);
    EXPECT_EQ(a->menu() != nullptr, row.style == ButtonStyle::DropDown);
  }
}

TEST_F(MainWindowTest, StateButtonsListTheirStates) {
  ToolBar& bar = *W().tlb_main;
  struct Entry {
    const char* button;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  const std::vector<Entry> expected = {
      {"Pilot", {{"Alive", "PilotAlive"}, {"Dead", "PilotDead"}, {"Bailed Out", "PilotBailed"}}},
      {"LG", {{"Down", "LGDown"}, {"Up", "LGUp"}}},
      {"Wing", {{"Undamaged", "WingOK"}, {"Damaged", "WingDam"}}},
  };
  std::vector<std::pair<std::string, std::string>> chosen;
  // The window's own handler is set aside, so that triggering an entry only records it and changes
  // no model state. It must be put back at the end because the replacement refers to a local
  // vector.
  auto saved = bar.onButtonMenuClick;
  bar.onButtonMenuClick = [&](const std::string& b, const std::string& e) { chosen.emplace_back(b, e); };
  for (const Entry& e : expected) {
    SCOPED_TRACE(e.button);
    const QList<QAction*> menu = bar.ButtonAction(e.button)->menu()->actions();
    ASSERT_EQ(menu.size(), static_cast<int>(e.entries.size()));
    for (size_t i = 0; i < e.entries.size(); ++i) {
      EXPECT_EQ(menu[static_cast<int>(i)]->text().toStdString(), e.entries[i].first);
      // Emptied before each trigger, so the count of 1 below means exactly one call for this
      // entry. The handler receives the button's key and the image key of the entry, for example
      // Pilot and PilotDead, and not the caption Dead.
      chosen.clear();
      menu[static_cast<int>(i)]->trigger();
      ASSERT_EQ(chosen.size(), 1u);
      EXPECT_EQ(chosen[0], std::make_pair(std::string(e.button), e.entries[i].second));
    }
  }
  bar.onButtonMenuClick = saved;
}

TEST_F(MainWindowTest, GroupButtonsReleaseTheirGroup) {
  ToolBar& bar = *W().tlb_main;
  auto saved = bar.onButtonClick;
  // An empty handler keeps the window from reacting to the clicks, so the values read below come
  // from the toolbar's grouping alone.
  bar.onButtonClick = [](const std::string&) {};
  bar.ClickButton("Z");
  EXPECT_EQ(bar.Value("X"), 0);
  EXPECT_EQ(bar.Value("Z"), 1);
  EXPECT_EQ(bar.Value("Pick"), 1);  // another group
  bar.ClickButton("Top");
  EXPECT_EQ(bar.Value("Persp"), 0);
  EXPECT_EQ(bar.Value("Top"), 1);
  bar.onButtonClick = saved;
}

TEST_F(MainWindowTest, ImageListHasTheThirtyThreeKeysInOrder) {
  const ImageList& list = *W().ImgLst_Toolbar;
  const std::vector<std::string> keys = {
      "ZoomExtents", "Faces",     "Front",      "Left",     "Move",    "Nodes",      "Open",
      "Pan",         "Persp",     "Pick",       "Rotate",   "Save",    "Texture",    "Top",
      "X",           "Y",         "Z",          "Zoom",     "PilotDead", "PilotAlive", "PilotBailed",
      "LGDown",      "LGUp",      "WingOK",     "WingDam",  "CUR_ROTATE", "CUR_ZOOM", "CUR_PAN",
      "RS",          "Back",      "Underside",  "Right",    "Bank"};
  EXPECT_EQ(list.Keys(), keys);
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    const QImage image = list.Pixmap(key).toImage();
    EXPECT_EQ(image.size(), QSize(16, 16));
    // Silver is the mask colour: what is left of the background is clear,
    // and something is drawn.
    int clear = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) clear += qAlpha(image.pixel(x, y)) == 0;
    EXPECT_GT(clear, 0);
    // The picture has 256 pixels, and fewer than 236 may be fully transparent, so at least 21 are
    // drawn.
    EXPECT_LT(clear, 256 - 20);
    // No two pictures alike.
    for (const std::string& other : keys) {
      if (other != key) {
        EXPECT_NE(ToolbarImage(key), ToolbarImage(other)) << other;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// What the layers below see of the window.

TEST_F(MainWindowTest, PictureHoldersKeepTheirPictureAtItsSize) {
  QImage picture(24, 10, QImage::Format_RGB32);
  picture.fill(QColor(10, 20, 30));
  // Holder returns a reference, so the assignment changes the stored picture in place. The window
  // learns of it through the call to Changed, after which its picture box must have the new size.
  QImage& holder = Holders().Holder(3);
  holder = picture;
  Holders().Changed(3);
  PictureBox& box = W().Texture(3);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.ScaleWidth(), 24);
  EXPECT_EQ(box.ScaleHeight(), 10);
  // The colour is packed with red in the lowest byte: 10 + 5120 + 1966080 is 1971210.
  EXPECT_EQ(box.Point(5, 5), 10 + 256 * 20 + 65536 * 30);
  EXPECT_EQ(Holders().Holder(3).size(), QSize(24, 10));
  EXPECT_TRUE(Holders().Holder(4).isNull());
  EXPECT_THROW(Holders().Holder(8), Failure);
}

TEST_F(MainWindowTest, DocumentHooksReachTheControls) {
  MainWindowHooks& hooks = MainWindow();
  EditPanel& panel = hooks.Panel();
  // Each member of the panel is the window's own control, every member of an
  // array included.
#define WV_CHECK_ONE(Face, name) EXPECT_EQ(&panel.name(), static_cast<Face*>(W().name)) << #name;
// Checks an array from its lower to its upper bound, since not all of them start at 0. The count
// is checked first, because an empty array would pass the loop without a single comparison. The
// cast to Face converts the control's address to that of its base class, which need not be the
// same.
#define WV_CHECK_MANY(Face, name)                                           \
  EXPECT_GT(W().name.Count(), 0) << #name;                                   \
  for (int i = W().name.LBound(); i <= W().name.UBound(); ++i)               \
    EXPECT_EQ(&panel.name(i), static_cast<Face*>(&W().name(i))) << #name << i;
  // The list macro applies the first argument to each single control and the second to each array,
  // so a control added to that list is checked here without further work.
  WV_EDIT_PANEL_CONTROLS(WV_CHECK_ONE, WV_CHECK_MANY)
#undef WV_CHECK_ONE
#undef WV_CHECK_MANY
  EXPECT_EQ(W().fra_edit.LBound(), 1);
  EXPECT_EQ(W().fra_edit.UBound(), EditPages::kPageCount);
  EXPECT_THROW(panel.fra_edit(8), Failure);

  hooks.SetCaption("Wirevane - P51F.3DZ");
  EXPECT_EQ(W().Caption(), "Wirevane - P51F.3DZ");
  FillSlotList({"MAIN MODEL (F)", "A.3DZ"});
  {
    // Quietly: with no model loaded the list's own handler would go back to
    // the main model's row.
    PageFill quiet;
    // Row 1 is the second of the two names just filled in, as the list counts from 0.
    panel.cbo_1_3dz().SetListIndex(1);
  }
  EXPECT_EQ(W().cbo_1_3dz->Text(), "A.3DZ");
  hooks.SetStateButtonImage(StateButton::Pilot, "PilotDead");
  EXPECT_EQ(W().tlb_main->Image("Pilot"), "PilotDead");
  hooks.SetStateButtonImage(StateButton::LG, "LGUp");
  EXPECT_EQ(W().tlb_main->Image("LG"), "LGUp");
  hooks.SetStateButtonImage(StateButton::Wing, "WingDam");
  EXPECT_EQ(W().tlb_main->Image("Wing"), "WingDam");
  panel.chk_this3dz().SetValue(1);
  EXPECT_EQ(GetViewOptions().chk_this3dz(), 1);
  // An up-down refuses a value out of its range, as the window's own code
  // sees it refused.
  EXPECT_THROW(panel.upd_3_pb().SetValue(11), Failure);
  // The refused value must leave the old one in place, neither stored nor cut to the limit.
  EXPECT_EQ(W().upd_3_pb->Value(), 0);
  EXPECT_EQ(panel.cbo_1_3dz().ListCount(), 2);
  panel.lbl_help().SetCaption("Loading...");
  panel.lbl_help().SetBold(true);
  EXPECT_EQ(panel.lbl_help().Caption(), "Loading...");
  EXPECT_TRUE(W().lbl_help->Bold());
  hooks.DoEvents();
  panel.Tab_Edit().SetSelectedItem(3);
  EXPECT_EQ(SelectionType, 3);
  EXPECT_EQ(W().Tab_Edit->width(), W().fra_edit(3).width() + 32);
  // The click handler runs the switch again for the tab already shown.
  SelectionType = 0;
  // SelectionType was overwritten with 0 while tab 3 stayed selected, so the 3 read afterwards can
  // only come from the handler itself.
  hooks.Tab_Edit_Click();
  EXPECT_EQ(SelectionType, 3);
}

TEST_F(MainWindowTest, RecentMenusShowTheRecentFiles) {
  const fs::path file = TempRoot() / "X_F.3DZ";
  WriteText(file, "");
  // Two different cases: a recent file that exists, in slot 0, and a recent project that does not,
  // in slot 1. The second file slot is left empty and must stay hidden.
  RecentFiles[0] = file.string();
  RecentProjects[1] = (TempRoot() / "gone.3vw").string();
  Update_Recent_Menus();
  EXPECT_TRUE(W().mnu_f_recent(0).Visible());
  EXPECT_EQ(W().mnu_f_recent(0).Caption(), "&1  X_F.3DZ");
  EXPECT_FALSE(W().mnu_f_recent(1).Visible());
  EXPECT_TRUE(W().mnu_f_2->Visible());
  EXPECT_TRUE(W().mnu_p_recent(1).Visible());
  // The number is the slot plus one and serves as the access key. For a file that is not on disk
  // the entry still shows, with nothing after the number.
  EXPECT_EQ(W().mnu_p_recent(1).Caption(), "&2  ");
  EXPECT_TRUE(W().mnu_p_1->Visible());
}

}  // namespace
}  // namespace wv::test

// The program has its own main in place of the stock one from gtest, so that the shared window
// test runner starts the tests and receives the pattern for this program's temporary folder.
int main(int argc, char** argv) { return wv::test::RunWindowTests(argc, argv, "/tmp/wv_frm_main_XXXXXX"); }
