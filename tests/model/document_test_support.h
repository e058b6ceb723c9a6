#pragma once
// What the document and project tests share: recorders standing in for the
// message boxes, the main window and the GL side, a small part file built in
// code, and a fixture that gives each test a fresh folder, fresh globals and a
// fresh document.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/message_box.h"
#include "model/main_window_hooks.h"
#include "model/model_services.h"
#include "model/records.h"

namespace wv {
class model;
}

namespace wv::test {

inline constexpr const char* kSetQuestion = "Load this model AND connected models?";
extern const std::vector<std::string> kMainRows;
extern const std::vector<std::string> kTmodRows;

struct ShownBox {
  std::string text;
  MsgButtons buttons;
  MsgIcon icon;
  std::string title;
};

// Keeps every box shown; a question gets `answer`.
class RecordingMessages : public MessageSink {
 public:
  MsgAnswer answer = MsgAnswer::Yes;
  std::vector<ShownBox> shown;
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
  // How often the set question was asked.
  int Questions() const;
  std::vector<std::string> Texts() const;
};

// The edit panel's controls of the recording window: each notes every call
// that changes it in the window's call list as "control.Member(arguments)".
class RecordingWindow;

class RecordingPanel : public DetachedEditPanel {
 public:
  explicit RecordingPanel(RecordingWindow& window);
  ~RecordingPanel() override;

  TabStripFace& Tab_Edit() override;
  FrameFace& fra_edit(int index) override;
  LabelFace& lbl_help() override;
  ComboBoxFace& cbo_1_3dz() override;
  CheckBoxFace& chk_this3dz() override;
  UpDownFace& upd_2_part() override;
  UpDownFace& upd_3_elem() override;
  UpDownFace& upd_3_pb() override;
  UpDownFace& upd_4_node() override;
  UpDownFace& upd_4_x() override;
  UpDownFace& upd_4_y() override;
  UpDownFace& upd_4_z() override;

 private:
  struct Controls;
  std::unique_ptr<Controls> controls_;
};

// Records the calls in order, keeps what the controls would show, and notes
// which document the perspective reset would act on.
class RecordingWindow : public MainWindowHooks {
 public:
  RecordingWindow();

  std::vector<std::string> calls;
  std::optional<std::string> caption;
  std::vector<std::string> rows = kMainRows;  // the slot list's rows
  int selectedTab = 1;                        // the tab the strip shows
  std::set<std::string> refusedUpDowns;       // these up-downs refuse every value
  model* perspectiveOf = nullptr;
  std::string helpCaption = "Left Mouse: PICK";
  bool helpBold = false;
  std::vector<std::string> helpTexts;  // every caption set on lbl_help
  int doEvents = 0;

  EditPanel& Panel() override { return panel_; }
  void Tab_Edit_Click() override { calls.push_back("Tab_Edit_Click"); }
  void mnu_m_a_x_Click() override;
  void mnu_v_persp_Click() override;
  void SetStateButtonImage(StateButton button, const std::string& image) override;
  void SetCaption(const std::string& c) override;
  void Update_Recent_Menus() override { calls.push_back("Update_Recent_Menus"); }
  void DoEvents() override { ++doEvents; }

  int Count(const std::string& call) const;

 private:
  RecordingPanel panel_;
};

// The calls of one refill of the slot list with these rows.
std::vector<std::string> SlotListRefill(const std::vector<std::string>& rows);

struct TextureRequest {
  std::string path;
  int16_t id;
};

// The GL side: hands out texture names 1, 2, 3... and refuses the paths it is
// told to refuse. The ids of the requests tell the order in which part files
// were read.
class RecordingServices : public ModelServices {
 public:
  std::vector<TextureRequest> requests;
  std::vector<int16_t> textureIds;
  std::set<std::string> refused;
  int32_t next = 1;
  bool LoadGLTexture(const std::string& path, int32_t& texName, int16_t id) override;
  float PointSizeGranularity() override { return 0.125f; }
  std::vector<TextureRequest> ViewRequests() const;
  void Forget();
};

// A small part file: one element with one line face; the radius tells the
// files apart.
Model3DZ MakeRecord(int16_t radius);

// Writes a part file whose element count is below -1: its lists cannot be
// sized, so it is not read whole, and the reader says nothing about it.
void WritePartReadInPart(const std::string& path);

// A fresh folder, the globals and Project at their defaults, the recorders
// installed and a fresh TheModel; all of it undone afterwards.
class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Path(const std::string& bare) const { return dir_ + "/" + bare; }
  // Writes a part file with our writer and forgets what writing recorded.
  std::string WritePart(const std::string& bare, int16_t radius);

  std::filesystem::path oldCwd_;
  std::string dir_;
  RecordingMessages messages_;
  RecordingWindow window_;
  RecordingServices services_;
};

// The document's own state after the reset that ends every load: slot 0,
// move axis X, no face selected, the fresh node 0, pilot alive, gear down,
// wing undamaged.
void ExpectStateAfterReset(const model& m);

}  // namespace wv::test
