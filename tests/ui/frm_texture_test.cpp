// The texture window run for real beside the main window: opened and closed
// from View > Texture Window, its window flags, the painter on a real decoded
// image at each zoom, the coordinate read-out, Shrink, the kept drawing, and
// the hiding and showing with the main window. The part files are our sample
// aircraft; the texture is replaced by an image of plain blocks so that every
// pixel of the box can be told from the outline.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWindow>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "model/app_globals.h"
#include "model/main_window_hooks.h"
#include "model/model.h"
#include "render/texture_map.h"
#include "toolkit/appearance.h"
#include "toolkit/units.h"
#include "tools/fixture_writer.h"
#include "tools/sample_aircraft.h"
#include "ui/frm_main.h"
#include "ui/frm_texture.h"
#include "window_test_support.h"

namespace wv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kBlock = 32;
constexpr int32_t kOutline = 255 + 256 * 60 + 65536 * 60;

// The colour of the 32 x 32 block that holds texture pixel (x, y): none of
// them near the outline's red.
int32_t BlockColour(int x, int y) { return RGB(20 + 25 * (x / kBlock), 40 + 25 * (y / kBlock), 200); }

std::vector<uint32_t> BlockImage() {
  std::vector<uint32_t> rgb;
  for (int y = 0; y < kSampleTextureSize; ++y)
    for (int x = 0; x < kSampleTextureSize; ++x) {
      const int32_t c = BlockColour(x, y);
      rgb.push_back(static_cast<uint32_t>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF)));
    }
  return rgb;
}

class TextureWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    Start();
    folder_ = FreshTestFolder();
  }

  void TearDown() override {
    if (frm_texture_exists()) frm_texture().Unload();
    WindowTest::TearDown();
  }

  // The sample aircraft's main part file with the block image as its texture,
  // loaded alone; face 0 of the first textured element is made the triangle
  // (0, 0), (255, 0), (0, 255) and selected.
  void LoadTriangle() {
    ASSERT_TRUE(WriteSampleAircraft(folder_.string()));
    {
      FixtureWriter out(folder_.string());
      out.SavePcx24("P51D.PCX", kSampleTextureSize, kSampleTextureSize, BlockImage());
      ASSERT_TRUE(out.Ok());
    }
    sink_.Answer(MsgAnswer::No);
    ReplaceTheModel();
    TheModel().Load((folder_ / "P51DF.3DZ").string());
    ASSERT_EQ(TheModel().M_Type, kModel3DZ);
    ASSERT_TRUE(W().Texture(0).HasPicture());
    Model3DZ& rec = TheModel().Slot3DZ(0);
    for (int e = 0; e < rec.Header.NumElements; ++e) {
      Face3DZ& f = rec.Elements(e).Faces(0);
      if (f.Type != kTypeTexturedPoly || f.NodeCount < 3) continue;
      f.NodeCount = 3;
      const int maps[3][2] = {{0, 0}, {255, 0}, {0, 255}};
      for (int i = 0; i < 3; ++i) {
        f.XMap(i) = static_cast<uint8_t>(maps[i][0]);
        f.YMap(i) = static_cast<uint8_t>(maps[i][1]);
      }
      triangle_ = f.ID;
      TheModel().m_currelem = f.ID;
      return;
    }
    FAIL() << "the sample has no textured face";
  }

  frm_texture_t& OpenFromTheMenu() {
    W().mnu_v_texwindow->Click();
    EXPECT_TRUE(frm_texture_exists());
    frm_texture_t& t = frm_texture();
    EXPECT_TRUE(WaitFor([&] { return t.isVisible(); }));
    return t;
  }

  static int32_t At(const frm_texture_t& t, int x, int y) { return t.Texture->Point(x, y); }

  fs::path folder_;
  int16_t triangle_ = -1;
};

// ---------------------------------------------------------------------------
// Opening and closing.

TEST_F(TextureWindowTest, TheMenuItemOpensAToolWindowAboveTheMainWindow) {
  LoadTriangle();
  TheModel().m_currelem = -1;
  frm_texture_t& t = OpenFromTheMenu();
  EXPECT_TRUE(W().mnu_v_texwindow->Checked());
  EXPECT_EQ(t.Caption(), "TEXTURE");

  // A tool window of the main window, kept above the others, with a close
  // box and neither minimise nor maximise button, not sizable by the user.
  const Qt::WindowFlags flags = t.windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(t.parentWidget(), &W());
  ASSERT_NE(t.windowHandle(), nullptr);
  EXPECT_EQ(t.windowHandle()->transientParent(), W().windowHandle());
  EXPECT_EQ(t.minimumSize(), t.maximumSize());

  // The design: 256 x 321 client pixels, a 255-pixel box 64 pixels down, 100 %.
  EXPECT_EQ(t.ClientWidth(), kTextureClientWidth);
  EXPECT_EQ(t.ClientHeight(), kTextureClientHeight);
  EXPECT_EQ(t.Texture->geometry(), QRect(0, kTextureBoxTop, kTextureBoxSide, kTextureBoxSide));
  EXPECT_FLOAT_EQ(t.zoom, 1.0f);
  EXPECT_TRUE(t.opt_100->Value());
  EXPECT_EQ(t.lbl_coord->Caption(), "xmap, ymap");

  // No face selected: the slot's texture, stretched over the box.
  EXPECT_EQ(At(t, 16, 16), BlockColour(16, 16));
  EXPECT_EQ(At(t, 250, 250), BlockColour(250, 250));
}

TEST_F(TextureWindowTest, TheMenuItemTogglesTheWindowAndEveryCloseClearsItsMark) {
  // Nothing loaded: nothing opens.
  W().mnu_v_texwindow->Click();
  EXPECT_FALSE(frm_texture_exists());
  EXPECT_FALSE(W().mnu_v_texwindow->Checked());

  LoadTriangle();
  frm_texture_t& first = OpenFromTheMenu();
  first.opt_300->click();
  EXPECT_FLOAT_EQ(first.zoom, 3.0f);
  W().mnu_v_texwindow->Click();
  EXPECT_FALSE(frm_texture_exists());
  EXPECT_FALSE(W().mnu_v_texwindow->Checked());

  // A new window, at 100 % again; its Close button clears the mark.
  frm_texture_t& second = OpenFromTheMenu();
  EXPECT_FLOAT_EQ(second.zoom, 1.0f);
  EXPECT_TRUE(second.opt_100->Value());
  EXPECT_TRUE(W().mnu_v_texwindow->Checked());
  second.cmd_close->click();
  EXPECT_FALSE(frm_texture_exists());
  EXPECT_FALSE(W().mnu_v_texwindow->Checked());

  // So does the title bar's close box.
  frm_texture_t& third = OpenFromTheMenu();
  third.close();
  EXPECT_FALSE(frm_texture_exists());
  EXPECT_FALSE(W().mnu_v_texwindow->Checked());
  // And the next use of the item opens it again.
  OpenFromTheMenu();
  EXPECT_TRUE(W().mnu_v_texwindow->Checked());
}

TEST_F(TextureWindowTest, SettingTheTextureOfAClosedWindowCreatesItHiddenAndPainted) {
  LoadTriangle();
  // No window: the painter has nowhere to draw and makes none.
  MainWindow().Draw_Texture_Map(TheModel().Slot3DZ(0));
  EXPECT_FALSE(frm_texture_exists());

  MainWindow().Set_Texture(0);
  ASSERT_TRUE(frm_texture_exists());
  frm_texture_t& t = frm_texture();
  EXPECT_FALSE(t.isVisible());
  EXPECT_TRUE(t.OnTop());
  EXPECT_FALSE(W().mnu_v_texwindow->Checked());
  // Painted at the design box (one pixel per texture unit): the outline on
  // the left edge, the texture inside.
  EXPECT_EQ(At(t, 0, 128), kOutline);
  EXPECT_EQ(At(t, 60, 100), BlockColour(60, 100));

  // The menu shows the same window.
  W().mnu_v_texwindow->Click();
  EXPECT_EQ(&frm_texture(), &t);
  EXPECT_TRUE(WaitFor([&] { return t.isVisible(); }));
  EXPECT_TRUE(t.isVisible());
  EXPECT_TRUE(W().mnu_v_texwindow->Checked());
}

TEST_F(TextureWindowTest, ASlotWithoutPictureKeepsWhatTheBoxShows) {
  LoadTriangle();
  frm_texture_t& t = OpenFromTheMenu();
  const QImage before = t.Texture->Image();
  // Slot 1 holds no part file and no picture.
  t.Set_Texture(1);
  EXPECT_EQ(t.Texture->Image(), before);
}

// ---------------------------------------------------------------------------
// The painter on the decoded image.

struct ZoomCase {
  OptionButton* frm_texture_t::*option;
  float zoom;
  int side;
};

class TextureWindowZoom : public TextureWindowTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(TextureWindowZoom, TheTriangleGivesItsOutlineAndNumbersOverTheTexture) {
  const ZoomCase& z = GetParam();
  LoadTriangle();
  frm_texture_t& t = OpenFromTheMenu();
  (t.*z.option)->click();
  EXPECT_FLOAT_EQ(t.zoom, z.zoom);
  const int s = z.side;

  // The window spans the box, which spans the client area's width.
  EXPECT_EQ(t.ClientWidth(), s);
  EXPECT_EQ(t.ClientHeight(), kTextureBoxTop + s);
  EXPECT_EQ(t.Texture->ScaleWidth(), s);
  EXPECT_EQ(t.Texture->ScaleHeight(), s);
  EXPECT_EQ(t.Texture->pos(), QPoint(0, kTextureBoxTop));

  // The three sides: along the top, down the left edge, and the diagonal
  // from (s, 0) to (0, s).
  for (int i = 4; i < s - 4; i += s / 16) {
    SCOPED_TRACE(i);
    EXPECT_EQ(At(t, i, 0), kOutline);
    EXPECT_EQ(At(t, 0, i), kOutline);
    bool onDiagonal = false;
    for (int d = -1; d <= 1; ++d) onDiagonal = onDiagonal || At(t, i + d, s - i) == kOutline;
    EXPECT_TRUE(onDiagonal);
  }

  // Inside and outside the triangle the texture shows, stretched: the middle
  // of each block away from the lines and the numbers.
  for (int by = 0; by < 8; ++by)
    for (int bx = 0; bx < 8; ++bx) {
      const int tx = bx * kBlock + kBlock / 2, ty = by * kBlock + kBlock / 2;
      const int x = tx * s / kSampleTextureSize, y = ty * s / kSampleTextureSize;
      if (std::abs(x + y - s) < 8 || (x < 48 && y > s - 40)) continue;
      EXPECT_EQ(At(t, x, y), BlockColour(tx, ty)) << x << ", " << y;
    }

  // " 3" stands 20 pixels above its corner (0, s): reddish pixels (the text
  // is smoothed into the texture) off the lines in that corner. " 1" and " 2"
  // stand above the box's top edge: nothing of them shows below the top line.
  // Blue is the channel the blocks and the outline differ in most.
  const auto reddish = [&](int x, int y) { return ((At(t, x, y) >> 16) & 0xFF) < 150; };
  int numberPixels = 0;
  for (int y = s - 20; y < s; ++y)
    for (int x = 2; x < 48; ++x)
      if (std::abs(x + y - s) > 2 && reddish(x, y)) ++numberPixels;
  EXPECT_GT(numberPixels, 10);
  for (int y = 2; y < 12; ++y)
    for (int x = 2; x < 48; ++x) EXPECT_FALSE(reddish(x, y)) << x << ", " << y;
  for (int y = 2; y < 12; ++y)
    for (int x = s - 48; x < s - 16; ++x) {
      if (std::abs(x + y - s) > 2) {
        EXPECT_FALSE(reddish(x, y)) << x << ", " << y;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, TextureWindowZoom,
                         ::testing::Values(ZoomCase{&frm_texture_t::opt_100, 1.0f, 256},
                                           ZoomCase{&frm_texture_t::opt_150, 1.5f, 384},
                                           ZoomCase{&frm_texture_t::opt_200, 2.0f, 512},
                                           ZoomCase{&frm_texture_t::opt_300, 3.0f, 768}));

TEST_F(TextureWindowTest, AFaceWithoutMapsShowsTheTextureAloneAndNoneSelectedDrawsOverTheBox) {
  LoadTriangle();
  frm_texture_t& t = OpenFromTheMenu();
  t.opt_100->click();
  ASSERT_EQ(At(t, 128, 0), kOutline);

  // A coloured polygon of the sample: the box is cleared and shows the
  // picture alone.
  const Model3DZ& rec = TheModel().Slot3DZ(0);
  int16_t coloured = -1;
  for (int e = 0; e < rec.Header.NumElements && coloured < 0; ++e)
    if (rec.Elements(e).Faces(0).Type == kTypeColouredPoly) coloured = rec.Elements(e).Faces(0).ID;
  ASSERT_GE(coloured, 0);
  TheModel().m_currelem = coloured;
  TheModel().DrawTextureLines();
  EXPECT_EQ(At(t, 128, 0), BlockColour(128, 0));
  EXPECT_EQ(At(t, 0, 128), BlockColour(0, 128));

  // With no face the picture is copied over the box as it stands: the
  // triangle's lines go, since the picture covers the whole box.
  TheModel().m_currelem = triangle_;
  TheModel().DrawTextureLines();
  ASSERT_EQ(At(t, 0, 128), kOutline);
  TheModel().m_currelem = -1;
  TheModel().DrawTextureLines();
  EXPECT_EQ(At(t, 0, 128), BlockColour(0, 128));
}

TEST_F(TextureWindowTest, AZoomWithNothingLoadedResizesAndPaintsNothing) {
  LoadTriangle();
  frm_texture_t& t = OpenFromTheMenu();
  ReplaceTheModel();  // nothing loaded now
  const int32_t back = t.Texture->BackColor();
  t.Texture->Cls();
  t.opt_200->click();
  EXPECT_EQ(t.ClientWidth(), 512);
  EXPECT_EQ(t.Texture->ScaleWidth(), 512);
  for (int p : {0, 100, 300, 511}) EXPECT_EQ(At(t, p, p), back) << p;
}

TEST_F(TextureWindowTest, TheBoxKeepsItsDrawingWhenCoveredAndUncovered) {
  LoadTriangle();
  frm_texture_t& t = OpenFromTheMenu();
  t.opt_100->click();
  const QImage kept = t.Texture->Image();
  // A repaint is served from the kept drawing, the painter is not asked.
  TheModel().m_currelem = -1;
  t.Texture->repaint();
  t.hide();
  t.show();
  EXPECT_TRUE(WaitFor([&] { return t.isVisible(); }));
  EXPECT_EQ(t.Texture->Image(), kept);
  EXPECT_EQ(t.Texture->grab().toImage().convertToFormat(QImage::Format_RGB32), kept);
}

// ---------------------------------------------------------------------------
// Read-out, Shrink, minimising.

TEST_F(TextureWindowTest, TheReadOutShowsTheTextureCoordinatesUnderTheMouse) {
  LoadTriangle();
  frm_texture_t& t = OpenFromTheMenu();
  t.opt_100->click();
  // A real move over the box: x = 128 reads 128 * 255 / 256, rounded down.
  QMouseEvent move(QEvent::MouseMove, QPointF(128, 64), t.Texture->mapToGlobal(QPointF(128, 64)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(t.Texture, &move);
  EXPECT_EQ(t.lbl_coord->Caption(), "127, 63");

  struct Case {
    float x, y;
    const char* caption;
  };
  // The right and bottom edges read 255; a drag out of the box goes on below
  // 0 and above 255.
  for (const Case& c : {Case{256, 256, "255, 255"}, Case{0, 0, "0, 0"}, Case{-3, 10, "-3, 9"},
                        Case{301.2f, -0.5f, "300, -1"}}) {
    t.Texture_MouseMove(1, 0, c.x, c.y);
    EXPECT_EQ(t.lbl_coord->Caption(), c.caption) << c.x << ", " << c.y;
  }
  // At 300 % the same texture coordinate lies three times as far in.
  t.opt_300->click();
  t.Texture_MouseMove(0, 0, 384, 767);
  EXPECT_EQ(t.lbl_coord->Caption(), "127, 254");
}

TEST_F(TextureWindowTest, ShrinkFoldsToTheTitleBarAndUnfoldsToTheZoomsSize) {
  LoadTriangle();
  frm_texture_t& t = OpenFromTheMenu();
  for (OptionButton* frm_texture_t::*option : {&frm_texture_t::opt_100, &frm_texture_t::opt_200}) {
    (t.*option)->click();
    const QSize unfolded(t.ClientWidth(), t.ClientHeight());
    const QImage kept = t.Texture->Image();
    ASSERT_GE(t.OuterHeightTwips(), kTextureFoldedBelowTwips);

    t.cmd_shrink->click();
    EXPECT_LT(t.OuterHeightTwips(), kTextureFoldedBelowTwips);
    EXPECT_EQ(t.ClientWidth(), unfolded.width());

    t.cmd_shrink->click();
    EXPECT_EQ(QSize(t.ClientWidth(), t.ClientHeight()), unfolded);
    EXPECT_EQ(t.Texture->Image(), kept);
  }
  // A zoom option unfolds a folded window.
  t.cmd_shrink->click();
  ASSERT_LT(t.OuterHeightTwips(), kTextureFoldedBelowTwips);
  t.opt_150->click();
  EXPECT_EQ(QSize(t.ClientWidth(), t.ClientHeight()), QSize(384, kTextureBoxTop + 384));
}

TEST_F(TextureWindowTest, MinimisingTheMainWindowHidesItAndRestoringShowsItAgain) {
  LoadTriangle();
  frm_texture_t& t = OpenFromTheMenu();
  ASSERT_TRUE(t.OnTop());

  W().SetWindowState(FormState::Minimized);
  EXPECT_TRUE(WaitFor([&] { return !t.isVisible(); }));
  EXPECT_FALSE(t.isVisible());
  EXPECT_FALSE(t.OnTop());
  EXPECT_TRUE(frm_texture_exists());
  EXPECT_TRUE(W().mnu_v_texwindow->Checked());

  W().SetWindowState(FormState::Normal);
  EXPECT_TRUE(WaitFor([&] { return t.isVisible(); }));
  EXPECT_TRUE(t.isVisible());
  EXPECT_TRUE(t.OnTop());
}

TEST_F(TextureWindowTest, AWindowNotShownStaysHiddenThroughMinimiseAndRestore) {
  LoadTriangle();
  MainWindow().Set_Texture(0);
  frm_texture_t& t = frm_texture();
  W().SetWindowState(FormState::Minimized);
  EXPECT_TRUE(WaitFor([&] { return W().WindowState() == FormState::Minimized; }));
  W().SetWindowState(FormState::Normal);
  EXPECT_TRUE(WaitFor([&] { return W().WindowState() == FormState::Normal; }));
  EXPECT_FALSE(t.isVisible());
}

}  // namespace
}  // namespace wv::test

int main(int argc, char** argv) { return wv::test::RunWindowTests(argc, argv, "/tmp/wv_texture_window_XXXXXX"); }
