// The rendering context on a real 3D-view host: creation, GL defaults, the
// first frame, the viewport and both projections.

#include <GL/gl.h>

#include <cmath>
#include <iostream>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>
#include <QWindow>

#include "base/failure.h"
#include "gl_test_host.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "model/model_services.h"
#include "render/ogl_graphics.h"
#include "render/ogl_model_services.h"
#include "render/render_frame.h"

namespace wv {
namespace {

// Each test starts from reset globals and a new model, but the GL context is shared: OGL outlives
// the tests, so a context left by an earlier one is used again. A test that changes OGL's own
// settings has to put them back.
class ContextTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetAppGlobals();
    ReplaceTheModel();
    if (!OGL.Context()) {
      ASSERT_TRUE(test::StartContext());
    }
    ASSERT_TRUE(OGL.MakeCurrent());
  }
  // The hooks set by the tests capture local variables by reference. They must be gone before
  // another test renders a frame, or the hook would write to variables that no longer exist.
  void TearDown() override { SetDrawHook(nullptr); }
};

struct Matrix {
  GLdouble m[16];
};

Matrix ProjectionMatrix() {
  Matrix p{};
  glGetDoublev(GL_PROJECTION_MATRIX, p.m);
  return p;
}

// Column-major, as GL returns it.
Matrix Perspective(double fovy, double aspect, double n, double f) {
  // fovy is in degrees, so dividing by 360 instead of 180 gives half the angle in radians. For 45
  // degrees that is the tangent of 22.5, about 0.4142, and t is about 2.4142.
  const double t = 1.0 / std::tan(fovy * M_PI / 360.0);
  Matrix p{};
  p.m[0] = t / aspect;
  p.m[5] = t;
  p.m[10] = (f + n) / (n - f);
  p.m[11] = -1;
  p.m[14] = 2 * f * n / (n - f);
  return p;
}

// Same layout as glOrtho. The bounds may be given in reverse, as the fixed views do: with l = 3000
// and r = -3000 the first entry is 2 / -6000, and the negative sign mirrors the axis.
Matrix Ortho(double l, double r, double b, double t, double n, double f) {
  Matrix p{};
  p.m[0] = 2 / (r - l);
  p.m[5] = 2 / (t - b);
  p.m[10] = -2 / (f - n);
  p.m[12] = -(r + l) / (r - l);
  p.m[13] = -(t + b) / (t - b);
  p.m[14] = -(f + n) / (f - n);
  p.m[15] = 1;
  return p;
}

void ExpectMatrixNear(const Matrix& got, const Matrix& want) {
  for (int k = 0; k < 16; ++k) {
    // The tolerance is absolute up to a magnitude of 1 and relative above it, so large translation
    // entries are not held to more digits than GL's matrices may keep.
    EXPECT_NEAR(got.m[k], want.m[k], 1e-5 * std::max(1.0, std::fabs(want.m[k]))) << "entry " << k;
  }
}

std::array<GLint, 4> Viewport() {
  std::array<GLint, 4> v{};
  glGetIntegerv(GL_VIEWPORT, v.data());
  return v;
}

TEST_F(ContextTest, InitialiseGivesACurrentDoubleBufferedRgbContext) {
  EXPECT_NE(OGL.hRC(), 0);
  ASSERT_NE(OGL.Context(), nullptr);
  EXPECT_EQ(QOpenGLContext::currentContext(), OGL.Context());
  EXPECT_EQ(OGL.ColourBits(), 24);
  EXPECT_EQ(OGL.Context()->format().swapBehavior(), QSurfaceFormat::DoubleBuffer);
  EXPECT_GE(OGL.DepthBits(), 24);
  GLint depth = 0;
  // Asks GL itself, so that the depth reported by OGL is checked against the buffer really in use
  // and not against the format that was requested.
  glGetIntegerv(GL_DEPTH_BITS, &depth);
  EXPECT_EQ(depth, OGL.DepthBits());
  GLboolean doubleBuffered = GL_FALSE;
  glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
  EXPECT_TRUE(doubleBuffered);
  std::cout << "[ context  ] depth bits asked 32, got " << OGL.DepthBits() << "; colour bits " << OGL.ColourBits()
            << "; renderer " << reinterpret_cast<const char*>(glGetString(GL_RENDERER)) << "\n";
  RecordProperty("depth_bits", OGL.DepthBits());
  EXPECT_GT(OGL.DevicePixelRatio(), 0.0);
}

// The render loop never sleeps: on a real display the swap waits for the
// refresh. Xvfb has no swap control, so only what was asked is seen here.
TEST_F(ContextTest, SwapWaitsForTheDisplayUnlessAnotherIntervalIsAsked) {
  EXPECT_EQ(ViewSurfaceFormat().swapInterval(), 1);
  EXPECT_EQ(OGL.SwapInterval(), 1);
  EXPECT_EQ(OGL.View()->format().swapInterval(), 1);
  // The new interval is followed by a fresh start of the context before it is checked, on both OGL
  // and the view's format. The test later sets it back to 1, since OGL keeps the setting for the
  // tests that follow.
  OGL.SetSwapInterval(0);
  ASSERT_TRUE(test::StartContext());
  EXPECT_EQ(OGL.SwapInterval(), 0);
  EXPECT_EQ(OGL.View()->format().swapInterval(), 0);
  OGL.SetSwapInterval(1);
  ASSERT_TRUE(test::StartContext());
  EXPECT_EQ(OGL.SwapInterval(), 1);
  OGL.CleanUp();
  // Without a context the interval reads -1, which can't be mistaken for 0, a swap that doesn't
  // wait.
  EXPECT_EQ(OGL.SwapInterval(), -1);
  ASSERT_TRUE(test::StartContext());
}

TEST_F(ContextTest, ContextStaysCurrentWhileTheWindowRunsEvents) {
  test::Host()->resize(400, 300);
  // Several short rounds of event handling let the resize and the expose event reach the embedded
  // view; one event may post another that is handled in a later round.
  for (int k = 0; k < 5; ++k) QApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(QOpenGLContext::currentContext(), OGL.Context());
  EXPECT_EQ(OGL.ViewContainer()->parentWidget(), test::Host().get());
  EXPECT_EQ(OGL.ViewContainer()->geometry(), test::Host()->rect());
  EXPECT_TRUE(OGL.View()->isExposed());
}

// Records the input events a widget receives.
class InputRecorder : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) {
      presses.push_back(static_cast<QMouseEvent*>(e)->position().toPoint());
    } else if (e->type() == QEvent::KeyPress) {
      keys.push_back(static_cast<QKeyEvent*>(e)->key());
    } else if (e->type() == QEvent::Wheel) {
      wheels.push_back(static_cast<QWheelEvent*>(e)->angleDelta().y());
    }
    // Returning false lets the event go on to the widget, so recording doesn't change what the
    // host does with it.
    return false;
  }
  std::vector<QPoint> presses;
  std::vector<int> keys;
  std::vector<int> wheels;
};

TEST_F(ContextTest, ViewHandsItsInputToTheHost) {
  InputRecorder recorder;
  // The filter sits on the host while the events below are sent to the view, so whatever is
  // recorded was passed on by the view. sendEvent delivers at once, and no event loop has to run
  // before the results are compared.
  test::Host()->installEventFilter(&recorder);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 34), QPointF(12, 34), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(OGL.View(), &press);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier);
  QCoreApplication::sendEvent(OGL.View(), &key);
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(OGL.View(), &wheel);
  test::Host()->removeEventFilter(&recorder);
  EXPECT_EQ(recorder.presses, std::vector<QPoint>{QPoint(12, 34)});
  EXPECT_EQ(recorder.keys, std::vector<int>{Qt::Key_Plus});
  EXPECT_EQ(recorder.wheels, std::vector<int>{120});
}

TEST_F(ContextTest, ViewShowsTheHostsCursor) {
  test::Host()->setCursor(Qt::SizeAllCursor);
  EXPECT_EQ(OGL.View()->cursor().shape(), Qt::SizeAllCursor);
  test::Host()->setCursor(Qt::CrossCursor);
  EXPECT_EQ(OGL.View()->cursor().shape(), Qt::CrossCursor);
  test::Host()->unsetCursor();
  EXPECT_EQ(OGL.View()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ContextTest, GlDefaultsAreSetFromTheSettings) {
  // The settings are read when the context starts, so they must be assigned before StartContext.
  // Each colour byte is divided by 256, which makes 255 come out as 0.99609 and not as 1.
  SkyColour = {255, 255, 255, 0};
  LineWeight = 3;
  ASSERT_TRUE(test::StartContext());
  GLfloat clear[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_FLOAT_EQ(clear[0], 255.0f / 256.0f);
  EXPECT_FLOAT_EQ(clear[1], 255.0f / 256.0f);
  EXPECT_FLOAT_EQ(clear[2], 255.0f / 256.0f);
  EXPECT_FLOAT_EQ(clear[3], 0.0f);
  GLint shade = 0, func = 0, hint = 0;
  glGetIntegerv(GL_SHADE_MODEL, &shade);
  glGetIntegerv(GL_DEPTH_FUNC, &func);
  glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &hint);
  EXPECT_EQ(shade, GL_SMOOTH);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(func, GL_LEQUAL);
  EXPECT_EQ(hint, GL_NICEST);
  GLfloat depthClear = 0, width = 0;
  glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depthClear);
  glGetFloatv(GL_LINE_WIDTH, &width);
  EXPECT_FLOAT_EQ(depthClear, 1.0f);
  EXPECT_FLOAT_EQ(width, 3.0f);
}

// The colour buffer holds 8 bits a channel: GL stores round(c x 255).
int StoredByte(int settingByte) { return static_cast<int>(std::lround(settingByte / 256.0 * 255.0)); }

TEST_F(ContextTest, FirstFrameClearsToTheSkyColourDividedBy256) {
  struct Case {
    std::array<int32_t, 4> sky;
  };
  const Case cases[] = {{{178, 229, 255, 0}}, {{255, 255, 255, 0}}, {{0, 1, 128, 0}}};
  // The context is started again for each colour because the clear colour is taken from SkyColour
  // at that point. By StoredByte, 178 is stored as 177 (177.3 rounded), and 128 falls on 127.5 and
  // rounds up to 128.
  for (const Case& c : cases) {
    SkyColour = c.sky;
    ASSERT_TRUE(test::StartContext());
    OGL.ReSizeGLScene(320, 240);
    std::array<GLubyte, 4> centre{}, corner{};
    int drawn = 0;
    SetDrawHook([&] {
      ++drawn;
      // The pixels are read inside the hook, from the back buffer, because its contents are no
      // longer defined once the buffers have been swapped.
      glReadBuffer(GL_BACK);
      glReadPixels(160, 120, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre.data());
      glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    });
    Render_Frame();
    EXPECT_EQ(drawn, 1);
    for (int ch = 0; ch < 3; ++ch) {
      EXPECT_EQ(centre[ch], StoredByte(c.sky[ch])) << "channel " << ch << " of " << c.sky[ch];
      EXPECT_EQ(corner[ch], StoredByte(c.sky[ch])) << "channel " << ch;
    }
  }
  // 255 is stored as 254, not 255: the start-up clear divides by 256.
  EXPECT_EQ(StoredByte(255), 254);
}

TEST_F(ContextTest, FrameClearsDepthBeforeTheDrawHookAndPropagatesItsFailure) {
  OGL.ReSizeGLScene(320, 240);
  // Fills the depth buffer with 0.25 and then sets the clear value back to 1. The hook reads 1
  // only if the frame cleared the depth before calling it; a skipped clear would leave 0.25, and a
  // hook that never ran 0.
  glClearDepth(0.25);
  glClear(GL_DEPTH_BUFFER_BIT);
  glClearDepth(1.0);
  GLfloat depth = 0;
  SetDrawHook([&] { glReadPixels(10, 10, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth); });
  Render_Frame();
  EXPECT_FLOAT_EQ(depth, 1.0f);

  SetDrawHook([] { throw Failure("draw"); });
  EXPECT_THROW(Render_Frame(), Failure);
  SetDrawHook(nullptr);
  EXPECT_NO_THROW(Render_Frame());
}

TEST_F(ContextTest, HeightZeroCountsAsOne) {
  CurrentView = kViewPerspective;
  OGL.ReSizeGLScene(300, 0);
  EXPECT_EQ(Viewport(), (std::array<GLint, 4>{0, 0, 300, 1}));
  ExpectMatrixNear(ProjectionMatrix(), Perspective(45, 300.0, 0.1, 10000));

  CurrentView = kViewTop;
  TheModel().m_zoom = 10;
  OGL.ReSizeGLScene(300, 0);
  EXPECT_EQ(Viewport(), (std::array<GLint, 4>{0, 0, 300, 1}));
  // A height of 1 gives an aspect of 300, and with a zoom of 10 and the camera at 0 the half width
  // is 300 x 10 = 3000.
  ExpectMatrixNear(ProjectionMatrix(), Ortho(3000, -3000, 10, -10, -200, 1000));
}

TEST_F(ContextTest, PerspectiveIsFortyFiveDegreesAndIgnoresTheCamera) {
  CurrentView = kViewPerspective;
  struct Case {
    int w, h;
    float zoom, x, y;
  };
  // Zoom and position differ widely between the cases, yet the expected matrix is computed from
  // width and height alone.
  const Case cases[] = {{640, 480, -250, 0, 0}, {640, 480, 17, 5, -9}, {333, 777, 1, 2, 3}};
  for (const Case& c : cases) {
    TheModel().m_zoom = c.zoom;
    TheModel().m_xpos = c.x;
    TheModel().m_ypos = c.y;
    OGL.ReSizeGLScene(c.w, c.h);
    EXPECT_EQ(Viewport(), (std::array<GLint, 4>{0, 0, c.w, c.h}));
    ExpectMatrixNear(ProjectionMatrix(), Perspective(45, static_cast<double>(c.w) / c.h, 0.1, 10000));
  }
}

TEST_F(ContextTest, FixedViewsUseTheMirroredBoxOfTheCamera) {
  struct Case {
    int16_t view;
    int w, h;
    float zoom, x, y;
  };
  const Case cases[] = {
      {kViewLeft, 400, 200, 50, 10, -5},
      {kViewTop, 640, 480, 250, 0, 0},
      {kViewBack, 333, 777, 12.5f, -3.25f, 7.75f},
      {kViewUnderside, 100, 100, -20, 1, 1},  // a zoom past 0 turns the picture over
  };
  for (const Case& c : cases) {
    CurrentView = c.view;
    TheModel().m_zoom = c.zoom;
    TheModel().m_xpos = c.x;
    TheModel().m_ypos = c.y;
    OGL.ReSizeGLScene(c.w, c.h);
    const double a = static_cast<double>(c.w) / c.h;
    const Matrix p = ProjectionMatrix();
    // For the first case the aspect is 2, so left is 100 - 10 = 90, right -100 - 10 = -110, bottom
    // -5 + 50 = 45 and top -5 - 50 = -55. With the zoom of -20 left is -21 and right 19, and the
    // mirroring is gone.
    ExpectMatrixNear(p, Ortho(a * c.zoom - c.x, -a * c.zoom - c.x, c.y + c.zoom, c.y - c.zoom, -200, 1000));
    // For a positive zoom the left bound lies right of the right bound and
    // the bottom above the top: both screen axes are mirrored.
    EXPECT_EQ(p.m[0] < 0, c.zoom > 0);
    EXPECT_EQ(p.m[5] < 0, c.zoom > 0);
  }
}

TEST_F(ContextTest, ModelviewIsTheCurrentIdentityMatrixAfterAResize) {
  // Leaves a moved modelview matrix and the wrong matrix mode behind, so the resize has to reset
  // both. Entries 0, 5, 10 and 15 are the diagonal, hence k % 5.
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(1, 2, 3);
  glMatrixMode(GL_PROJECTION);
  OGL.ReSizeGLScene(200, 100);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  GLdouble mv[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(mv[k], k % 5 == 0 ? 1.0 : 0.0) << k;
}

TEST_F(ContextTest, PartFileServicesComeWithTheContext) {
  ASSERT_EQ(GetModelServices(), &OglServices());
  GLfloat granularity = 0;
  glGetFloatv(GL_POINT_SIZE_GRANULARITY, &granularity);
  EXPECT_GT(granularity, 0.0f);
  EXPECT_EQ(GetModelServices()->PointSizeGranularity(), granularity);
}

TEST_F(ContextTest, CleanUpReleasesTheContextAndInitialiseCanFollow) {
  OGL.CleanUp();
  EXPECT_EQ(OGL.hRC(), 0);
  EXPECT_EQ(OGL.Context(), nullptr);
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
  EXPECT_EQ(GetModelServices(), nullptr);
  // With no context left, MakeCurrent reports failure, a second CleanUp does nothing harmful and
  // Initialise refuses a null host. None of this may keep a later start from working.
  EXPECT_FALSE(OGL.MakeCurrent());
  EXPECT_NO_THROW(OGL.CleanUp());
  EXPECT_FALSE(OGL.Initialise(nullptr));
  ASSERT_TRUE(test::StartContext());
  EXPECT_NE(OGL.hRC(), 0);
  EXPECT_EQ(QOpenGLContext::currentContext(), OGL.Context());
}

TEST_F(ContextTest, LoopFlagIsStoredAsGiven) {
  OGL.bRunning(true);
  EXPECT_TRUE(OGL.bRunning());
  OGL.bRunning(false);
  EXPECT_FALSE(OGL.bRunning());
  // The handle is saved and put back because OGL outlives this test, and other tests expect it to
  // be non-zero while a context exists.
  const int32_t kept = OGL.hRC();
  OGL.hRC(77);
  EXPECT_EQ(OGL.hRC(), 77);
  OGL.hRC(kept);
}

}  // namespace
}  // namespace wv
