#include "model/model.h"

#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "base/files.h"
#include "base/message_box.h"
#include "base/numeric.h"
#include "base/text.h"
#include "model/app_globals.h"
#include "model/main_window_hooks.h"
#include "model/page_fill.h"
#include "model/mod_3dz_io.h"

namespace wv {

namespace {

std::unique_ptr<model> g_theModel;
uint64_t g_lastGeneration = 0;

constexpr const char* kMsgCannotOpen = "Could not open ";
constexpr const char* kMsgReadInPart = "Could not read all of ";
constexpr const char* kMsgReadInPartList = "Could not read all of these files:";

// The connected files of a set, in the order they are read, with their slots.
struct Connected {
  const char* ending;
  int16_t slot;
};
constexpr std::array<Connected, 3> kTmodConnected{{{"L.3DZ", 2}, {"D.3DZ", 3}, {"S.3DZ", 1}}};
constexpr std::array<Connected, 6> kMainConnected{
    {{"A.3DZ", 1}, {"B.3DZ", 2}, {"C.3DZ", 3}, {"E.3DZ", 4}, {"G.3DZ", 5}, {"P.3DZ", 6}}};


// A set's files share everything but the letter before ".3DZ", so "the fifth
// character from the end" is the letter that tells the part.
bool FifthFromEndIs(const std::string& name, char upper) {
  return name.size() >= 5 && std::toupper(static_cast<unsigned char>(name[name.size() - 5])) == upper;
}

// The name without its last five characters, followed by the ending.
std::string WithEnding(const std::string& name, const char* ending) {
  if (name.size() < 5) throw Failure("Invalid procedure call or argument");
  return name.substr(0, name.size() - 5) + ending;
}

bool AskForConnectedFiles() {
  return MsgBox("Load this model AND connected models?", MsgButtons::YesNo, MsgIcon::Question, kProgramTitle) ==
         MsgAnswer::Yes;
}

// Whether the file can be opened for reading: a regular file (found in any
// letter case) that the user may read. A folder or a named pipe is no model,
// and opening a pipe would wait for a writer.
bool CanOpen(const std::string& name) {
  const std::optional<std::string> found = FindFile(name);
  return found && std::ifstream(*found, std::ios::binary).is_open();
}

// The reader shows a message of its own for an element that never ends; every
// other part file it could not read whole it leaves for the document to name.
bool ReaderReported(const Model3DZ& record) {
  for (const Element3DZ& element : record.Elements)
    if (element.FaceCount > kMaxFacesRead) return true;
  return false;
}

// Three digits up to 999, more beyond (X_999 is followed by X_1000).
std::string IncrementText(long long k) {
  std::string text = TextOf(k);
  if (k < 100) text.insert(0, k < 10 ? 2 : 1, '0');
  return text;
}

}  // namespace

void FillSlotList(const std::vector<std::string>& rows) {
  ComboBoxFace& list = MainWindow().Panel().cbo_1_3dz();
  list.Clear();
  for (const std::string& row : rows) list.AddItem(row);
}

// ---------------------------------------------------------------------------
// The one document.

model& TheModel() {
  if (!g_theModel) g_theModel = std::make_unique<model>();
  return *g_theModel;
}

void ReplaceTheModel() { g_theModel = std::make_unique<model>(); }

void ReleaseTheModel() { g_theModel.reset(); }

model::model() : generation_(++g_lastGeneration) {}

// ---------------------------------------------------------------------------
// Part slots.

Model3DZ& model::Slot3DZ(int slot) { return m_3dz(slot); }
const Model3DZ& model::Slot3DZ(int slot) const { return m_3dz(slot); }

bool model::Check3DZ(int16_t slot) const {
  if (slot < 0 || slot >= SlotCount()) return false;
  return m_3dz(slot).Loaded;
}

void model::ClearSlots() { m_3dz = VList<Model3DZ>(kSlotCount); }

// ---------------------------------------------------------------------------
// Loading.

std::string model::LoadConnectedFiles(std::string name) {
  const std::string bare = NameOf(name);
  const std::string start = ToUpper(bare.substr(0, 4));
  if (start == "TMOD") {
    RunStep([&] {
      if (!FifthFromEndIs(name, 'H')) return;
      if (AskForConnectedFiles()) {
        for (const Connected& c : kTmodConnected) {
          RunStep([&] { name = WithEnding(name, c.ending); });
          RunStep([&] { m_3dz(c.slot) = Load_3DZ(name, c.slot); });
        }
      }
      name = WithEnding(name, "H.3DZ");
    });
    RunStep([&] { FillSlotList(kTmodSlotRows); });
  } else if (start.substr(0, 1) == "P") {
    RunStep([&] {
      if (!FifthFromEndIs(name, 'F')) return;
      if (!AskForConnectedFiles()) return;
      for (const Connected& c : kMainConnected) {
        RunStep([&] { name = WithEnding(name, c.ending); });
        RunStep([&] { m_3dz(c.slot) = Load_3DZ(name, c.slot); });
      }
      name = WithEnding(name, "F.3DZ");
    });
    RunStep([&] { FillSlotList(kMainSlotRows); });
  }
  return name;
}

void model::Load(const std::string& fileName) {
  std::string name = fileName;
  const std::string kind = ToUpper(RightOf(name, 3));
  // Told before anything else happens, so that the set question (whose other
  // files may well be there) does not come first.
  const bool opened = CanOpen(name);
  if (!opened) MsgBox(kMsgCannotOpen + name, MsgButtons::OK, MsgIcon::Exclamation);

  if (kind == "3DZ") {
    M_Type = kModel3DZ;
    ClearSlots();
    RunStep([&] {
      m_3dz(0) = Load_3DZ(name, 0);
      m_3dz(0).Slot = 0;
    });
    name = LoadConnectedFiles(std::move(name));
    m_curr3dz = 0;
    // A main file that could not be opened has been named already.
    ReportPartFilesReadInPart(opened ? 0 : 1);
  } else if (kind == "3DB") {
    M_Type = kModel3DB;
    m_3dz.Clear();
  } else if (kind == "3DS") {
    M_Type = kModel3DS;
    m_3dz.Clear();
  }

  // A name that opened nothing would only be a dead entry in the list.
  if (opened) RunStep([&] { PushRecent(RecentFiles, name); });
  RunStep([&] { SetCaptionFromSlot(); });
  ResetEditPanelAndStates(true);
}

void model::ReportPartFilesReadInPart(int firstSlot) const {
  std::vector<std::string> names;
  for (int slot = firstSlot; slot < SlotCount(); ++slot) {
    const Model3DZ& record = m_3dz(slot);
    if (!record.Loaded && !record.FileName.empty() && !ReaderReported(record)) names.push_back(record.FileName);
  }
  if (names.empty()) return;
  std::string text;
  if (names.size() == 1) {
    text = kMsgReadInPart + names[0];
  } else {
    text = kMsgReadInPartList;
    for (const std::string& name : names) text += "\r\n" + name;
  }
  MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation);
}

// ---------------------------------------------------------------------------
// The reset after a load.

void PushRecent(std::array<std::string, 5>& list, const std::string& name) {
  // An empty name is no file; "NONE" marks the empty entries.
  if (name.empty()) return;
  // Exact comparison: the same file named in another letter case is pushed.
  if (list[0] == name) return;
  list[3] = list[2];
  list[2] = list[1];
  list[1] = list[0];
  list[0] = name;
  MainWindow().Update_Recent_Menus();
}

void model::SetCaptionFromSlot() {
  // A model without part slots fails the lookup, which skips the step: its
  // caption stays as it was.
  const Model3DZ& record = m_3dz(m_curr3dz);
  if (record.FileName.empty()) {
    // Nothing was read (the main file was missing).
    MainWindow().SetCaption(kProgramTitle);
    return;
  }
  std::optional<std::string> onDisk = FindFile(record.FileName);
  MainWindow().SetCaption(kCaptionPrefix + NameOf(onDisk ? *onDisk : record.FileName));
}

void model::ResetEditPanelAndStates(bool setUpDowns) {
  MainWindowHooks& window = MainWindow();
  EditPanel& panel = window.Panel();
  RunStep([&] {
    // Choosing the tab that is already selected changes nothing in the strip,
    // but its page must still be brought up as a click on it brings it up.
    TabStripFace& tabs = panel.Tab_Edit();
    if (tabs.SelectedItem() == kTabModelInfo)
      window.Tab_Edit_Click();
    else
      tabs.SetSelectedItem(kTabModelInfo);
  });
  RunStep([&] { panel.fra_edit(kTabModelInfo).BringToFront(); });
  RunStep([&] {
    // Back to the main model's row as part of the reset, not as a choice of
    // the user's: the list's handler would switch slots and, after a file that
    // could not be read, say that no model is loaded on top of the loader.
    PageFill reset;
    panel.cbo_1_3dz().SetListIndex(0);
  });
  RunStep([&] { panel.chk_this3dz().SetValue(0); });
  m_curr3dz = 0;
  ModifyAxis = kAxisX;
  // Keep the axis menu and toolbar button in step with the axis.
  RunStep([&] { window.mnu_m_a_x_Click(); });
  if (setUpDowns) {
    for (UpDownFace* updown : {&panel.upd_3_pb(), &panel.upd_3_elem(), &panel.upd_4_node(), &panel.upd_2_part()})
      RunStep([&] { updown->SetValue(0); });
  }
  RunStep([&] { window.mnu_v_persp_Click(); });
  m_currelem = -1;
  m_pilot = 0;
  RunStep([&] { window.SetStateButtonImage(StateButton::Pilot, "PilotAlive"); });
  m_lg = 1;
  RunStep([&] { window.SetStateButtonImage(StateButton::LG, "LGDown"); });
  m_wing = 0;
  RunStep([&] { window.SetStateButtonImage(StateButton::Wing, "WingOK"); });
}

// ---------------------------------------------------------------------------
// Saving.

bool model::Save(const std::string& fileName) {
  // .3db and "3DS" models have no part slots and nothing to write.
  if (M_Type == kModelNone || m_3dz.empty()) return true;

  bool allWritten = true;
  bool editedWritten = false;

  // Only a slot whose file was read whole is written: a missing file has no
  // name to write to, and a file that could not be read must not be replaced
  // by the part of it that was. The slot takes its new name only once the
  // file holds it, so a failed save leaves the document as it was.
  auto saveSlot = [&](int slot) {
    Model3DZ& record = m_3dz(slot);
    if (!record.Loaded || record.FileName.empty()) return;
    std::string name = record.FileName;
    if (IncrementalSave && !RunStep([&] { name = FreeIncrementalName(name); })) {
      MsgBox(kMsgSaveFailed);
      allWritten = false;
      return;
    }
    if (!Save_3DZ(record, name)) {
      allWritten = false;
      return;
    }
    record.FileName = name;
    if (slot == m_curr3dz) editedWritten = true;
  };

  if (fileName == "ONE") {
    RunStep([&] { saveSlot(m_curr3dz); });
  } else if (fileName == "ALL") {
    for (int slot = 0; slot <= kLastPartSlot; ++slot) RunStep([&] { saveSlot(slot); });
  } else {
    RunStep([&] {
      const Model3DZ& record = m_3dz(m_curr3dz);
      if (!record.Loaded) return;
      editedWritten = Save_3DZ(record, fileName);
      allWritten = editedWritten;
    });
  }

  if (editedWritten) {
    RunStep([&] { PushRecent(RecentFiles, m_3dz(m_curr3dz).FileName); });
    RunStep([&] { SetCaptionFromSlot(); });
  }
  return allWritten;
}

// ---------------------------------------------------------------------------
// Incremental names.

std::string NextIncrementalName(std::string_view name) {
  // Only the file name counts: a "_" in the folder must not be taken for the
  // number's separator, or the copy would land in another folder.
  const std::string folder = FolderOf(name);
  const std::string bare = NameOf(name);
  const size_t n = bare.size();
  std::string next;
  if (n >= 8 && bare[n - 8] == '_') {
    const double value = RoundHalfEven(Val(std::string_view(bare).substr(n - 7, 3)));
    const long long k = static_cast<long long>(value) + 1;
    next = bare.substr(0, n - 7) + IncrementText(k) + bare.substr(n - 4);
  } else if (n >= 4) {
    next = bare.substr(0, n - 4) + "_001" + bare.substr(n - 4);
  } else {
    next = bare + "_001";
  }
  return folder + next;
}

std::string FreeIncrementalName(std::string_view name) {
  // Every step makes a name not seen before, so the walk ends after at most
  // as many steps as the folder has files; the bound only guards the loop.
  constexpr int kMaxSteps = 100000;
  std::string next = NextIncrementalName(name);
  for (int i = 0; i < kMaxSteps; ++i) {
    if (!FindFile(next)) return next;
    next = NextIncrementalName(next);
  }
  throw Failure("No free incremental name");
}

}  // namespace wv
