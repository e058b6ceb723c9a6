/*
 * Takes the place of the message boxes, main window and GL services during document tests, turning
 * what the document asks of them into lists a test can compare. Panel controls write their changes
 * as text into the window's one call list, which keeps the order across controls, and hold part of
 * their state in the window's public fields, where a test can set or read it. DocumentTest
 * installs the recorders before it makes a fresh document and removes them after the test. The
 * record builders supply the part files that a load reads.
 */
#include "document_test_support.h"

#include <unistd.h>

#include <map>
#include <system_error>
#include <utility>

#include "base/failure.h"
#include "base/files.h"
#include "model/app_globals.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "model/project_info.h"

namespace fs = std::filesystem;

namespace wv::test {

// Order matters, since refills are compared row by row. RecordingWindow also copies this list as
// its starting rows, so no window may be built before this file's globals are initialised.
const std::vector<std::string> kMainRows{"MAIN MODEL (F)", "A.3DZ", "B.3DZ", "C.3DZ", "E.3DZ", "G.3DZ", "P.3DZ"};
// Shorter than the main list, so a row can be valid in one set and not in the other: row 5 exists
// above but not here.
const std::vector<std::string> kTmodRows{"MAIN MODEL (H)", "S.3DZ", "L.3DZ", "D.3DZ"};

// ---------------------------------------------------------------------------
// RecordingMessages

MsgAnswer RecordingMessages::Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                  const std::string& title) {
  shown.push_back({text, buttons, icon, title});
  // A box with only an OK button gets OK whatever `answer` says. Other boxes get `answer`
  // unchecked, so a test must choose one that the box offers.
  return buttons == MsgButtons::OK ? MsgAnswer::OK : answer;
}

int RecordingMessages::Questions() const {
  int n = 0;
  // The comparison counts as 0 or 1, and only the exact question text matches.
  for (const ShownBox& b : shown) n += b.text == kSetQuestion;
  return n;
}

std::vector<std::string> RecordingMessages::Texts() const {
  std::vector<std::string> t;
  for (const ShownBox& b : shown) t.push_back(b.text);
  return t;
}

// ---------------------------------------------------------------------------
// RecordingPanel

namespace {

// What every recording control shares: its name and the window's call list.
class Noted {
 public:
  // Keeps a reference to the window, which must outlive the control.
  Noted(std::string name, RecordingWindow& window) : name_(std::move(name)), window_(window) {}

 protected:
  void Note(const std::string& member, const std::string& arguments = "") {
    // Empty arguments drop the parentheses: Clear is noted as "cbo_1_3dz.Clear", and adding an
    // empty row would read "cbo_1_3dz.AddItem".
    window_.calls.push_back(name_ + "." + member + (arguments.empty() ? "" : "(" + arguments + ")"));
  }
  const std::string& Name() const { return name_; }
  RecordingWindow& Window() const { return window_; }

 private:
  std::string name_;
  RecordingWindow& window_;
};

// Joins a control's interface with the shared note-taking, so each recorder below writes only what
// is special to it. Noted is a protected base, which keeps Note out of reach of the tests.
template <class Face>
class Recorded : public Face, protected Noted {
 public:
  using Noted::Noted;
  bool Enabled() const override { return enabled_; }
  // Noted even when the state stays the same, so redundant calls show up too.
  void SetEnabled(bool on) override {
    Note("SetEnabled", on ? "1" : "0");
    enabled_ = on;
  }

 private:
  bool enabled_ = true;
};

class RecordingTabStrip : public Recorded<TabStripFace> {
 public:
  using Recorded::Recorded;
  int SelectedItem() const override { return Window().selectedTab; }
  // Does not call Tab_Edit_Click; that entry appears only when the document calls the handler
  // itself.
  void SetSelectedItem(int tab) override {
    Note("SetSelectedItem", std::to_string(tab));
    Window().selectedTab = tab;
  }
};

class RecordingFrame : public Recorded<FrameFace> {
 public:
  using Recorded::Recorded;
  void BringToFront() override { Note("BringToFront"); }
};

class RecordingHelpLabel : public Recorded<LabelFace> {
 public:
  using Recorded::Recorded;
  std::string Caption() const override { return Window().helpCaption; }
  // Goes to helpTexts and not to the call list, so help captions do not disturb comparisons of
  // calls; SetBold below is noted as usual.
  void SetCaption(const std::string& c) override {
    Window().helpCaption = c;
    Window().helpTexts.push_back(c);
  }
  bool Bold() const override { return Window().helpBold; }
  void SetBold(bool on) override {
    Note("SetBold", on ? "1" : "0");
    Window().helpBold = on;
  }
};

class RecordingSlotList : public Recorded<ComboBoxFace> {
 public:
  using Recorded::Recorded;
  int ListCount() const override { return static_cast<int>(Window().rows.size()); }
  // The checked access throws for a row outside the list; -1 turns into a huge index and throws as
  // well.
  std::string List(int row) const override { return Window().rows.at(static_cast<size_t>(row)); }
  int ListIndex() const override { return index_; }
  void SetListIndex(int row) override {
    Note("SetListIndex", std::to_string(row));
    // -1 is accepted as no selection. With four rows, -1 to 3 pass and 4 throws, leaving the old
    // selection; the attempt has already been noted by then.
    if (row < -1 || row >= ListCount()) throw Failure("Invalid property value");
    index_ = row;
  }
  std::string Text() const override { return index_ < 0 ? std::string() : List(index_); }
  void Clear() override {
    Note("Clear");
    Window().rows.clear();
    // The selection must go with the rows, or Text would look up a row that no longer exists.
    index_ = -1;
  }
  void AddItem(const std::string& text) override {
    Note("AddItem", text);
    Window().rows.push_back(text);
  }

 private:
  // Nothing is selected at first, although the window's rows start out filled.
  int index_ = -1;
};

class RecordingCheckBox : public Recorded<CheckBoxFace> {
 public:
  using Recorded::Recorded;
  int Value() const override { return value_; }
  void SetValue(int v) override {
    Note("SetValue", std::to_string(v));
    value_ = v;
  }

 private:
  int value_ = 0;
};

class RecordingUpDown : public Recorded<UpDownFace> {
 public:
  using Recorded::Recorded;
  int32_t Value() const override { return value_; }
  void SetValue(int32_t v) override {
    Note("SetValue", std::to_string(v));
    // Lets a test make one control fail by its name. The call is already noted and the old value
    // stays.
    if (Window().refusedUpDowns.count(Name())) throw Failure("Invalid property value");
    // No check against Min and Max: a value outside the range is stored as given.
    value_ = v;
  }
  int32_t Min() const override { return 0; }
  int32_t Max() const override { return max_; }
  // Only noted; Min stays 0 whatever is set.
  void SetMin(int32_t v) override { Note("SetMin", std::to_string(v)); }
  void SetMax(int32_t v) override {
    Note("SetMax", std::to_string(v));
    max_ = v;
  }

 private:
  int32_t value_ = 0;
  int32_t max_ = 10;
};

}  // namespace

// The names given here are the prefixes in the call list, so they must match the strings that
// tests and SlotListRefill expect.
struct RecordingPanel::Controls {
  explicit Controls(RecordingWindow& w)
      : window(w),
        tabs("Tab_Edit", w),
        help("lbl_help", w),
        slots("cbo_1_3dz", w),
        this3dz("chk_this3dz", w),
        part("upd_2_part", w),
        elem("upd_3_elem", w),
        pb("upd_3_pb", w),
        node("upd_4_node", w),
        x("upd_4_x", w),
        y("upd_4_y", w),
        z("upd_4_z", w) {}

  RecordingWindow& window;
  RecordingTabStrip tabs;
  // Held by pointer and created on demand, so a frame handed out earlier keeps its address when
  // others are added.
  std::map<int, std::unique_ptr<RecordingFrame>> frames;
  RecordingHelpLabel help;
  RecordingSlotList slots;
  RecordingCheckBox this3dz;
  RecordingUpDown part, elem, pb, node, x, y, z;
};

// Runs while the window itself is still being built, so the controls may store the reference here
// but not use the window yet.
RecordingPanel::RecordingPanel(RecordingWindow& window) : controls_(std::make_unique<Controls>(window)) {}
// Defined here because destroying the unique_ptr needs the complete Controls type.
RecordingPanel::~RecordingPanel() = default;

TabStripFace& RecordingPanel::Tab_Edit() { return controls_->tabs; }
FrameFace& RecordingPanel::fra_edit(int index) {
  // Indexing inserts an empty pointer for a new index, which the next line fills. Later calls with
  // the same index get the same frame, with its enabled state kept.
  std::unique_ptr<RecordingFrame>& frame = controls_->frames[index];
  if (!frame) frame = std::make_unique<RecordingFrame>("fra_edit(" + std::to_string(index) + ")", controls_->window);
  return *frame;
}
LabelFace& RecordingPanel::lbl_help() { return controls_->help; }
ComboBoxFace& RecordingPanel::cbo_1_3dz() { return controls_->slots; }
CheckBoxFace& RecordingPanel::chk_this3dz() { return controls_->this3dz; }
UpDownFace& RecordingPanel::upd_2_part() { return controls_->part; }
UpDownFace& RecordingPanel::upd_3_elem() { return controls_->elem; }
UpDownFace& RecordingPanel::upd_3_pb() { return controls_->pb; }
UpDownFace& RecordingPanel::upd_4_node() { return controls_->node; }
UpDownFace& RecordingPanel::upd_4_x() { return controls_->x; }
UpDownFace& RecordingPanel::upd_4_y() { return controls_->y; }
UpDownFace& RecordingPanel::upd_4_z() { return controls_->z; }

// ---------------------------------------------------------------------------
// RecordingWindow

RecordingWindow::RecordingWindow() : panel_(*this) {}

void RecordingWindow::mnu_m_a_x_Click() {
  calls.push_back("mnu_m_a_x_Click");
  ModifyAxis = kAxisX;
}

void RecordingWindow::mnu_v_persp_Click() {
  calls.push_back("mnu_v_persp_Click");
  // Takes the document current at the moment of the call, so a test can tell whether the reset
  // came before or after a replacement.
  perspectiveOf = &TheModel();
}

void RecordingWindow::SetStateButtonImage(StateButton button, const std::string& image) {
  const char* key = button == StateButton::Pilot ? "Pilot" : button == StateButton::LG ? "LG" : "Wing";
  calls.push_back(std::string("SetStateButtonImage(") + key + "," + image + ")");
}

void RecordingWindow::SetCaption(const std::string& c) {
  caption = c;
  calls.push_back("SetCaption(" + c + ")");
}

// Matches whole entries, arguments included: "cbo_1_3dz.AddItem" alone does not count
// "cbo_1_3dz.AddItem(A.3DZ)".
int RecordingWindow::Count(const std::string& call) const {
  int n = 0;
  for (const std::string& c : calls) n += c == call;
  return n;
}

// Must spell the calls just as Note does: one Clear, then one AddItem per row in order.
std::vector<std::string> SlotListRefill(const std::vector<std::string>& rows) {
  std::vector<std::string> calls{"cbo_1_3dz.Clear"};
  for (const std::string& row : rows) calls.push_back("cbo_1_3dz.AddItem(" + row + ")");
  return calls;
}

// ---------------------------------------------------------------------------
// RecordingServices

bool RecordingServices::LoadGLTexture(const std::string& path, int32_t& texName, int16_t id) {
  // Recorded before the refusal, so refused paths appear among the requests too.
  requests.push_back({path, id});
  textureIds.push_back(id);
  // A refusal leaves texName untouched and uses up no number: if the second of three paths is
  // refused, the third gets name 2.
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

// Restarts the names at 1 but keeps the refused paths.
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
  // The header counts one more than the Parts list, so 1 goes with a list sized 0.
  r.Header.NumParts = 1;
  r.Header.NumNodes = 2;
  r.Header.NumElements = 1;
  r.Parts.Redim(0);
  r.Planes.Redim(1);
  r.RSLinks.Redim(1);
  r.ElemOffset.Redim(1);
  r.Elements.Redim(1);
  r.Nodes.Redim(2);
  // The root names element 0 and nothing else, and that element's own link names nothing, so the
  // links end after the single element.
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

void WritePartReadInPart(const std::string& path) {
  // Encodes a valid record first, so that the element count is the only thing wrong with the file.
  std::vector<uint8_t> bytes = Encode_3DZ(MakeRecord(5));
  // The count follows the radius (2 bytes), the name (14) and the part and node counts (2 each),
  // so it starts at byte 20. Low byte first, FB FF reads as 0xFFFB, which is -5 in 16 bits.
  bytes[20] = 0xFB;  // NumElements -5
  bytes[21] = 0xFF;
  ReplaceFile(path, bytes);
}

// ---------------------------------------------------------------------------
// DocumentTest

void DocumentTest::SetUp() {
  // Saved before anything can fail, because TearDown runs even when the assertion below ends SetUp
  // early.
  oldCwd_ = fs::current_path();
  std::string pattern = (fs::temp_directory_path() / "wv_document_XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable buffer with a closing zero.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  ASSERT_NE(mkdtemp(buf.data()), nullptr);
  dir_ = buf.data();
  ResetAppGlobals();
  Project = ProjectInfo{};
  SetMessageSink(&messages_);
  SetMainWindowHooks(&window_);
  SetModelServices(&services_);
  // Comes last, so the new document starts with default globals and the recorders in place.
  ReplaceTheModel();
}

void DocumentTest::TearDown() {
  // Reading a part file makes its folder current.
  fs::current_path(oldCwd_);
  // The recorders are members of the fixture and die with it, so they must not stay installed.
  SetModelServices(nullptr);
  SetMainWindowHooks(nullptr);
  SetMessageSink(nullptr);
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of TearDown.
  fs::remove_all(dir_, ec);
  ResetAppGlobals();
  Project = ProjectInfo{};
  ReleaseTheModel();
}

std::string DocumentTest::WritePart(const std::string& bare, int16_t radius) {
  std::string p = Path(bare);
  // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void; the path
  // comes back even after a failure.
  EXPECT_TRUE(Save_3DZ(MakeRecord(radius), p)) << p;
  EXPECT_TRUE(fs::is_regular_file(p)) << p;
  // Clears only the boxes; window calls and texture requests stay recorded.
  messages_.shown.clear();
  return p;
}

void ExpectStateAfterReset(const model& m) {
  EXPECT_EQ(m.m_curr3dz, 0);
  // ModifyAxis is a global and not part of m, so this checks its current value whichever document
  // is passed.
  EXPECT_EQ(ModifyAxis, kAxisX);
  EXPECT_EQ(m.m_currelem, -1);
  EXPECT_EQ(m.m_currnode, 0);
  EXPECT_EQ(m.m_pilot, 0);
  EXPECT_EQ(m.m_lg, 1);
  EXPECT_EQ(m.m_wing, 0);
}

}  // namespace wv::test
