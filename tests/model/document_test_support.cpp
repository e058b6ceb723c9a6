#include "document_test_support.h"

#include <unistd.h>

#include <system_error>

#include "base/failure.h"
#include "model/app_globals.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "model/project_info.h"

namespace fs = std::filesystem;

namespace wv::test {

const std::vector<std::string> kMainRows{"MAIN MODEL (F)", "A.3DZ", "B.3DZ", "C.3DZ", "E.3DZ", "G.3DZ", "P.3DZ"};
const std::vector<std::string> kTmodRows{"MAIN MODEL (H)", "S.3DZ", "L.3DZ", "D.3DZ"};

// ---------------------------------------------------------------------------
// RecordingMessages

MsgAnswer RecordingMessages::Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                  const std::string& title) {
  shown.push_back({text, buttons, icon, title});
  return buttons == MsgButtons::OK ? MsgAnswer::OK : answer;
}

int RecordingMessages::Questions() const {
  int n = 0;
  for (const ShownBox& b : shown) n += b.text == kSetQuestion;
  return n;
}

std::vector<std::string> RecordingMessages::Texts() const {
  std::vector<std::string> t;
  for (const ShownBox& b : shown) t.push_back(b.text);
  return t;
}

// ---------------------------------------------------------------------------
// RecordingWindow

void RecordingWindow::SetComboRows_cbo_1_3dz(const std::vector<std::string>& r) {
  rows = r;
  if (!refillCallNamesFirstRow)
    calls.push_back("SetComboRows_cbo_1_3dz");
  else
    calls.push_back("SetComboRows_cbo_1_3dz(" + (r.empty() ? std::string() : r[0]) + ")");
}

void RecordingWindow::SetComboRow_cbo_1_3dz(int row) {
  calls.push_back("SetComboRow_cbo_1_3dz(" + std::to_string(row) + ")");
}

void RecordingWindow::SelectTab_Tab_Edit(int tab) {
  calls.push_back("SelectTab_Tab_Edit(" + std::to_string(tab) + ")");
}

void RecordingWindow::BringToFront_fra_edit(int i) {
  calls.push_back("BringToFront_fra_edit(" + std::to_string(i) + ")");
}

void RecordingWindow::SetCheck_chk_this3dz(bool c) {
  calls.push_back(std::string("SetCheck_chk_this3dz(") + (c ? "1" : "0") + ")");
}

void RecordingWindow::SetUpDown(const std::string& name, int value) {
  calls.push_back("SetUpDown(" + name + "," + std::to_string(value) + ")");
  if (refusedUpDowns.count(name)) throw Failure("Invalid property value");
}

void RecordingWindow::mnu_m_a_x_Click() {
  calls.push_back("mnu_m_a_x_Click");
  ModifyAxis = kAxisX;
}

void RecordingWindow::mnu_v_persp_Click() {
  calls.push_back("mnu_v_persp_Click");
  perspectiveOf = &TheModel();
}

void RecordingWindow::SetToolbarButtonImage(const std::string& key, const std::string& image) {
  calls.push_back("SetToolbarButtonImage(" + key + "," + image + ")");
}

void RecordingWindow::SetCaption(const std::string& c) {
  caption = c;
  calls.push_back("SetCaption(" + c + ")");
}

void RecordingWindow::SetCaption_lbl_help(const std::string& c) {
  helpCaption = c;
  helpTexts.push_back(c);
}

void RecordingWindow::SetBold_lbl_help(bool bold) {
  helpBold = bold;
  calls.push_back(std::string("SetBold_lbl_help(") + (bold ? "1" : "0") + ")");
}

int RecordingWindow::Count(const std::string& call) const {
  int n = 0;
  for (const std::string& c : calls) n += c == call;
  return n;
}

// ---------------------------------------------------------------------------
// RecordingServices

bool RecordingServices::LoadGLTexture(const std::string& path, int32_t& texName, int16_t id) {
  requests.push_back({path, id});
  textureIds.push_back(id);
  if (refused.count(path)) return false;
  texName = next++;
  return true;
}

std::vector<TextureRequest> RecordingServices::ViewRequests() const {
  std::vector<TextureRequest> r;
  for (const TextureRequest& t : requests)
    if (t.id == 7) r.push_back(t);
  return r;
}

void RecordingServices::Forget() {
  requests.clear();
  textureIds.clear();
  next = 1;
}

// ---------------------------------------------------------------------------
// The part file.

Model3DZ MakeRecord(int16_t radius) {
  Model3DZ r;
  r.Header.Radius = radius;
  r.Header.NumParts = 1;
  r.Header.NumNodes = 2;
  r.Header.NumElements = 1;
  r.Parts.Redim(0);
  r.Planes.Redim(1);
  r.RSLinks.Redim(1);
  r.ElemOffset.Redim(1);
  r.Elements.Redim(1);
  r.Nodes.Redim(2);
  r.RSRoot = {0, kNoLink};
  r.RSLinks(0) = {kNoLink, kNoLink};
  r.Planes(0) = {16384, 0, 0, 5, 0};
  r.Nodes(0) = {1, 2, 3, 0};
  r.Nodes(1) = {4, 5, 6, 0};
  Element3DZ& e = r.Elements(0);
  e.FaceCount = 1;
  e.Faces.Redim(1);
  Face3DZ& f = e.Faces(0);
  f.Type = kTypeLine;
  f.NodeCount = 2;
  f.NodeIdx.Redim(2);
  f.NodeIdx(1) = 1;
  f.Att1 = 7;
  f.Next = 255;
  return r;
}

// ---------------------------------------------------------------------------
// DocumentTest

void DocumentTest::SetUp() {
  oldCwd_ = fs::current_path();
  std::string pattern = (fs::temp_directory_path() / "wv_document_XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  ASSERT_NE(mkdtemp(buf.data()), nullptr);
  dir_ = buf.data();
  ResetAppGlobals();
  Project = ProjectInfo{};
  SetMessageSink(&messages_);
  SetMainWindowHooks(&window_);
  SetModelServices(&services_);
  ReplaceTheModel();
}

void DocumentTest::TearDown() {
  // Reading a part file makes its folder current.
  fs::current_path(oldCwd_);
  SetModelServices(nullptr);
  SetMainWindowHooks(nullptr);
  SetMessageSink(nullptr);
  std::error_code ec;
  fs::remove_all(dir_, ec);
  ResetAppGlobals();
  Project = ProjectInfo{};
  ReleaseTheModel();
}

std::string DocumentTest::WritePart(const std::string& bare, int16_t radius) {
  std::string p = Path(bare);
  EXPECT_TRUE(Save_3DZ(MakeRecord(radius), p)) << p;
  EXPECT_TRUE(fs::is_regular_file(p)) << p;
  messages_.shown.clear();
  return p;
}

void ExpectStateAfterReset(const model& m) {
  EXPECT_EQ(m.m_curr3dz, 0);
  EXPECT_EQ(ModifyAxis, kAxisX);
  EXPECT_EQ(m.m_currelem, -1);
  EXPECT_EQ(m.m_currnode, 0);
  EXPECT_EQ(m.m_pilot, 0);
  EXPECT_EQ(m.m_lg, 1);
  EXPECT_EQ(m.m_wing, 0);
}

}  // namespace wv::test
