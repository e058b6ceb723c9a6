// The options window run for real: it opens from Tools > Options... with the
// current settings, picks colours through the colour dialog, and Apply stores
// all four settings at once (the next frame clears with the sky colour divided
// by 255, the settings file written at exit holds them, Save writes in place
// once incremental saving is off) while Cancel keeps everything.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QMouseEvent>
#include <array>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "desktop/settings.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "render/render_frame.h"
#include "toolkit/appearance.h"
#include "toolkit/colour_dialog.h"
#include "tools/sample_aircraft.h"
#include "ui/frm_main.h"
#include "ui/frm_options.h"
#include "window_test_support.h"

namespace wv::test {
namespace {

namespace fs = std::filesystem;

// Answers the colour dialog from a queue (nullopt = cancelled) and records
// the colour each showing started from.
class ScriptedColourDialog {
 public:
  ScriptedColourDialog() {
    previous_ = SetColourDialogHook([this](int32_t start) {
      starts.push_back(start);
      if (answers.empty()) return std::optional<int32_t>();
      std::optional<int32_t> a = answers.front();
      answers.pop_front();
      return a;
    });
  }
  ~ScriptedColourDialog() { SetColourDialogHook(std::move(previous_)); }
  ScriptedColourDialog(const ScriptedColourDialog&) = delete;
  ScriptedColourDialog& operator=(const ScriptedColourDialog&) = delete;

  std::deque<std::optional<int32_t>> answers;
  std::vector<int32_t> starts;

 private:
  ColourDialogHook previous_;
};

std::array<GLfloat, 4> ClearColour() {
  std::array<GLfloat, 4> c{};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, c.data());
  return c;
}

// The colour of a pixel of the next frame, read between its clear and its
// swap.
std::array<GLubyte, 4> NextFramePixel() {
  std::array<GLubyte, 4> pixel{};
  SetDrawHook([&] { glReadPixels(3, 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data()); });
  Render_Frame();
  return pixel;
}

void Click(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QCoreApplication::sendEvent(w, &release);
}

class OptionsWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    // Line weight 2, line colour 0, 128, 64, the default sky, incremental
    // saving on.
    std::string settings = SettingsText("178,229,255");
    settings.replace(settings.find("LineWeight 1"), 12, "LineWeight 2");
    settings.replace(settings.find("LineColour 255,255,255"), 22, "LineColour 000,128,064");
    Start(settings);
  }
  void TearDown() override {
    if (frm_options_exists()) frm_options().Unload();
    WindowTest::TearDown();
  }

  frm_options_t& Open() {
    W().mnu_f_options->Click();
    EXPECT_TRUE(frm_options_exists());
    frm_options_t& o = frm_options();
    EXPECT_TRUE(WaitFor([&] { return o.isVisible(); }));
    return o;
  }

  // Picks a colour for the swatch through its click.
  void Pick(PictureBox* swatch, std::optional<int32_t> colour) {
    dialog_.answers.push_back(colour);
    Click(swatch);
  }

  // Changes all four controls: the weight, both colours through the colour
  // dialog, the switch.
  void EditAll(frm_options_t& o, int weight, int32_t line, int32_t sky, int save) {
    o.scr_weight->SetValue(weight);
    Pick(o.pic_line, line);
    Pick(o.pic_sky, sky);
    o.chk_save->SetValue(save);
  }

  static void ExpectSettings(int weight, std::array<int32_t, 4> line, std::array<int32_t, 4> sky, bool save) {
    EXPECT_EQ(LineWeight, weight);
    EXPECT_EQ(LineColour, line);
    EXPECT_EQ(SkyColour, sky);
    EXPECT_EQ(IncrementalSave, save);
  }

  ScriptedColourDialog dialog_;
};

TEST_F(OptionsWindowTest, OpensNotModalWithTheCurrentSettings) {
  ASSERT_EQ(LineWeight, 2);
  frm_options_t& o = Open();
  EXPECT_EQ(o.Caption(), "Options");
  EXPECT_EQ(o.windowModality(), Qt::NonModal);
  EXPECT_TRUE(W().isEnabled());
  // A dialog frame of its own: no taskbar entry, no minimise or maximise
  // button, not sizable.
  const Qt::WindowFlags flags = o.windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(o.minimumSize(), o.maximumSize());
  EXPECT_EQ(o.ClientWidth(), kOptionsClientWidth);
  EXPECT_EQ(o.ClientHeight(), kOptionsClientHeight);

  EXPECT_EQ(o.cmd_OK->Caption(), "&Apply");
  EXPECT_TRUE(o.cmd_OK->Default());
  EXPECT_EQ(o.cmd_Cancel->Caption(), "&Cancel");
  EXPECT_TRUE(o.cmd_Cancel->Cancel());
  EXPECT_EQ(o.Label1->Caption(), "Line Weight:");
  EXPECT_EQ(o.Label2->Caption(), "Line Colour:");
  EXPECT_EQ(o.Label3->Caption(), "Sky Colour:");
  EXPECT_EQ(o.chk_save->Caption(), "Incremental Saves?");
  EXPECT_EQ(o.scr_weight->orientation(), Qt::Horizontal);
  EXPECT_EQ(o.scr_weight->Min(), 1);
  EXPECT_EQ(o.scr_weight->Max(), 10);

  EXPECT_EQ(o.scr_weight->Value(), 2);
  EXPECT_EQ(o.pic_line->BackColor(), RGB(0, 128, 64));
  EXPECT_EQ(o.pic_sky->BackColor(), RGB(178, 229, 255));
  EXPECT_EQ(o.chk_save->Value(), 1);
}

TEST_F(OptionsWindowTest, TheColourDialogStartsFromTheSwatchAndCancellingKeepsIt) {
  frm_options_t& o = Open();
  Pick(o.pic_line, RGB(1, 2, 3));
  EXPECT_EQ(o.pic_line->BackColor(), RGB(1, 2, 3));
  Pick(o.pic_line, std::nullopt);
  EXPECT_EQ(o.pic_line->BackColor(), RGB(1, 2, 3));
  Pick(o.pic_sky, RGB(9, 8, 7));
  EXPECT_EQ(o.pic_sky->BackColor(), RGB(9, 8, 7));
  EXPECT_EQ(dialog_.starts, (std::vector<int32_t>{RGB(0, 128, 64), RGB(1, 2, 3), RGB(178, 229, 255)}));
  EXPECT_EQ(o.cmdiag_colour.Flags(), kColourFlagStartFromColour);
  // Nothing is stored before Apply.
  EXPECT_EQ(LineColour, (std::array<int32_t, 4>{0, 128, 64, 0}));
  EXPECT_EQ(SkyColour, (std::array<int32_t, 4>{178, 229, 255, 0}));
}

TEST_F(OptionsWindowTest, CancelKeepsEverySettingAndTheBackground) {
  const std::array<GLfloat, 4> clearBefore = ClearColour();
  frm_options_t& o = Open();
  EditAll(o, 9, RGB(10, 20, 30), RGB(40, 50, 60), 0);
  o.cmd_Cancel->click();

  EXPECT_FALSE(frm_options_exists());
  ExpectSettings(2, {0, 128, 64, 0}, {178, 229, 255, 0}, true);
  EXPECT_EQ(ClearColour(), clearBefore);

  // The next opening shows the stored settings, not the cancelled ones.
  frm_options_t& again = Open();
  EXPECT_EQ(again.scr_weight->Value(), 2);
  EXPECT_EQ(again.pic_line->BackColor(), RGB(0, 128, 64));
  EXPECT_EQ(again.pic_sky->BackColor(), RGB(178, 229, 255));
  EXPECT_EQ(again.chk_save->Value(), 1);
}

TEST_F(OptionsWindowTest, ApplyStoresAllFourAndTheNextFrameClearsOver255) {
  frm_options_t& o = Open();
  EditAll(o, 7, RGB(255, 0, 17), RGB(255, 128, 0), 0);
  o.cmd_OK->click();

  EXPECT_FALSE(frm_options_exists());
  ExpectSettings(7, {255, 0, 17, 0}, {255, 128, 0, 0}, false);

  const std::array<GLfloat, 4> clear = ClearColour();
  EXPECT_FLOAT_EQ(clear[0], 1.0f);
  EXPECT_FLOAT_EQ(clear[1], static_cast<float>(128 / 255.0));
  EXPECT_FLOAT_EQ(clear[2], 0.0f);
  EXPECT_FLOAT_EQ(clear[3], 0.0f);
  const std::array<GLubyte, 4> pixel = NextFramePixel();
  EXPECT_EQ(pixel[0], 255);
  EXPECT_EQ(pixel[1], 128);
  EXPECT_EQ(pixel[2], 0);
}

TEST_F(OptionsWindowTest, ApplyWithoutAChangeClearsWithTheSameColourOver255) {
  // Start-up divided the sky by 256: 255 gave 255/256.
  ASSERT_FLOAT_EQ(ClearColour()[2], static_cast<float>(255 / 256.0));
  Open().cmd_OK->click();
  ExpectSettings(2, {0, 128, 64, 0}, {178, 229, 255, 0}, true);
  const std::array<GLfloat, 4> clear = ClearColour();
  EXPECT_FLOAT_EQ(clear[0], static_cast<float>(178 / 255.0));
  EXPECT_FLOAT_EQ(clear[1], static_cast<float>(229 / 255.0));
  EXPECT_FLOAT_EQ(clear[2], 1.0f);
  EXPECT_EQ(NextFramePixel()[2], 255);
}

TEST_F(OptionsWindowTest, TheSettingsFileWrittenAtExitHoldsTheAppliedValues) {
  frm_options_t& o = Open();
  EditAll(o, 10, RGB(0, 128, 64), RGB(5, 250, 99), 0);
  o.cmd_OK->click();
  // The file is written when the program closes, not before.
  EXPECT_EQ(ReadText(ConfigFilePath()).find("LineWeight 10"), std::string::npos);

  ASSERT_TRUE(W().Unload());
  const std::string text = ReadText(ConfigFilePath());
  EXPECT_NE(text.find("\r\nLineWeight 10\r\nLineColour 000,128,064\r\nSkyColour 005,250,099\r\n"
                      "IncrementalSave False\r\n"),
            std::string::npos)
      << text;
}

TEST_F(OptionsWindowTest, AWeightOutsideTheBarShowsAndStoresTheNearestEnd) {
  for (const auto& [stored, shown] : {std::pair<int16_t, int>{25, 10}, {0, 1}, {-4, 1}}) {
    LineWeight = stored;
    frm_options_t& o = Open();
    EXPECT_EQ(o.scr_weight->Value(), shown) << stored;
    o.cmd_Cancel->click();
    EXPECT_EQ(LineWeight, stored);
    Open().cmd_OK->click();
    EXPECT_EQ(LineWeight, shown);
  }
}

TEST_F(OptionsWindowTest, ReopeningAnOpenWindowKeepsItsEdits) {
  frm_options_t& o = Open();
  o.scr_weight->SetValue(5);
  W().mnu_f_options->Click();
  EXPECT_EQ(&frm_options(), &o);
  EXPECT_EQ(o.scr_weight->Value(), 5);
}

class OptionsSaveTest : public OptionsWindowTest {
 protected:
  void SetUp() override {
    OptionsWindowTest::SetUp();
    folder_ = FreshTestFolder();
    ASSERT_TRUE(WriteSampleAircraft(folder_.string()));
  }
  fs::path folder_;
};

TEST_F(OptionsSaveTest, IncrementalSavingOffMakesSaveWriteTheFileInPlace) {
  const fs::path main = folder_ / "P51DF.3DZ";
  sink_.Answer(MsgAnswer::No);
  ReplaceTheModel();
  TheModel().Load(main.string());
  ASSERT_EQ(TheModel().M_Type, kModel3DZ);
  struct stat before {};
  ASSERT_EQ(stat(main.c_str(), &before), 0);
  const std::string bytes = ReadText(main);

  frm_options_t& o = Open();
  o.chk_save->SetValue(0);
  o.cmd_OK->click();
  W().mnu_f_save->Click();

  // The same name, replaced by a new file with the same bytes; no
  // incremental copy.
  struct stat after {};
  ASSERT_EQ(stat(main.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadText(main), bytes);
  EXPECT_FALSE(fs::exists(folder_ / "P51DF_001.3DZ"));
  EXPECT_EQ(W().Caption(), "Wirevane - P51DF.3DZ");
  EXPECT_EQ(TheModel().Slot3DZ(0).FileName, main.string());
}

}  // namespace
}  // namespace wv::test


int main(int argc, char** argv) { return wv::test::RunWindowTests(argc, argv, "/tmp/wv_options_window_XXXXXX"); }
