// The .3vw project files: a line-based text file of "key=value" lines that
// ties an aircraft's part files to its reference images, their placement, the
// aircraft's dimensions and free notes. Relative paths in it name files from
// the project file's folder, so a project opens the same set whatever was
// opened before it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/failure.h"
#include "base/files.h"
#include "base/message_box.h"
#include "base/numeric.h"
#include "base/text.h"
#include "base/text_lines.h"
#include "model/app_globals.h"
#include "model/main_window_hooks.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "model/model_services.h"
#include "model/project_info.h"

namespace wv {

namespace {

constexpr const char* kMsgProjectMissing = "Could not find project file";
constexpr const char* kMsgProjectError = "Error in Project File";
constexpr const char* kMsgViewFailed = "Cannot load 3-View. Must be a PCX file!";

// The reference images share the last image holder; holders 0..6 keep the
// part files' textures.
constexpr int16_t kViewHolder = 7;

// The slot list shows one row per slot; four rows mean a TMOD set.
constexpr int kTmodRowCount = 4;


struct PartKey {
  const char* key;
  std::string ProjectInfo::*name;
  int16_t slot;
  const char* progress;
};
// In file order; a TMOD set keeps its H, S, L and D files under F, A, B, C.
const std::array<PartKey, 7> kPartKeys{{
    {"F", &ProjectInfo::PartFileF, 0, "Loading _F.3DZ"},
    {"A", &ProjectInfo::PartFileA, 1, "Loading _A.3DZ"},
    {"B", &ProjectInfo::PartFileB, 2, "Loading _B.3DZ"},
    {"C", &ProjectInfo::PartFileC, 3, "Loading _C.3DZ"},
    {"E", &ProjectInfo::PartFileE, 4, "Loading _E.3DZ"},
    {"G", &ProjectInfo::PartFileG, 5, "Loading _G.3DZ"},
    {"P", &ProjectInfo::PartFileP, 6, "Loading _P.3DZ"},
}};

struct NumberKey {
  const char* key;
  int16_t ProjectInfo::*field;
};
const std::array<NumberKey, 3> kDimensionKeys{{
    {"Span", &ProjectInfo::Span},
    {"Length", &ProjectInfo::Length},
    {"Height", &ProjectInfo::Height},
}};
const std::array<NumberKey, 3> kCornerKeys{{
    {"TopLeftX", &ProjectInfo::TopLeftX},
    {"TopLeftY", &ProjectInfo::TopLeftY},
    {"TopLeftZ", &ProjectInfo::TopLeftZ},
}};

struct ViewKey {
  const char* key;
  std::string ProjectInfo::*path;
  int32_t ProjectInfo::*texture;
  const char* progress;
};
// Only the first three are written (and drawn); all six are read.
constexpr int kViewsWritten = 3;
const std::array<ViewKey, 6> kViewKeys{{
    {"Top", &ProjectInfo::ViewImageTop, &ProjectInfo::ViewTextureTop, "Loading Top View"},
    {"Left", &ProjectInfo::ViewImageLeft, &ProjectInfo::ViewTextureLeft, "Loading Left View"},
    {"Front", &ProjectInfo::ViewImageFront, &ProjectInfo::ViewTextureFront, "Loading Front View"},
    {"Bottom", &ProjectInfo::ViewImageBottom, &ProjectInfo::ViewTextureBottom, "Loading Underside View"},
    {"Right", &ProjectInfo::ViewImageRight, &ProjectInfo::ViewTextureRight, "Loading Right View"},
    {"Back", &ProjectInfo::ViewImageBack, &ProjectInfo::ViewTextureBack, "Loading Back View"},
}};

// A dimension must be a number as a whole; anything else (an empty value,
// "abc", "12cm") makes the project file malformed.
double NumberOf(std::string_view text) {
  const std::optional<double> number = WholeNumber(text);
  if (!number) throw Failure("Type mismatch");
  return *number;
}

bool SameFolder(const std::string& a, const std::string& b) {
  return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

// The name a part file is written under. The slots hold full paths; a part
// that the project named relative to the project file's folder, and that
// still lies in the folder that name led to, keeps the project's own folder
// text, so that a project moved or copied with its files opens them still.
std::string ProjectPartName(const std::string& slotName, const std::string& named, const std::string& projectFolder) {
  if (named.empty() || named == kNone || IsAbsolutePath(named)) return slotName;
  if (!SameFolder(FolderOf(PathFrom(projectFolder, named)), FolderOf(slotName))) return slotName;
  return FolderOf(named) + NameOf(slotName);
}

void AppendLine(std::string& text, std::string_view line) {
  text += line;
  text += "\r\n";
}

}  // namespace

// ---------------------------------------------------------------------------
// Writing.

void model::SaveProject() {
  const std::string fileName = Project.ProjectFile;
  if (fileName.empty()) return;
  // Without part slots (nothing loaded, or a .3db model) every part line would
  // say NONE and the project on disk would lose its part files.
  if (m_3dz.empty()) return;

  std::string text;
  if (Project.FileType == 1) {
    int rows = 0;
    RunStep([&] { rows = MainWindow().Panel().cbo_1_3dz().ListCount(); });
    AppendLine(text, rows == kTmodRowCount ? "Type=3DZ TMOD" : "Type=3DZ");
  }
  // The part names come from the slots, so that a part saved under a new
  // incremental name is the one the project names.
  const std::string projectFolder = AbsoluteFolderOf(fileName);
  for (const PartKey& part : kPartKeys) {
    std::string name = m_3dz(part.slot).FileName;
    name = name.empty() ? std::string(kNone) : ProjectPartName(name, Project.*part.name, projectFolder);
    Project.*part.name = name;
    AppendLine(text, std::string(part.key) + "=" + name);
  }
  AppendLine(text, "");
  for (const NumberKey& dimension : kDimensionKeys)
    AppendLine(text, std::string(dimension.key) + "=" + TextOf(Project.*dimension.field));
  AppendLine(text, "");
  for (const NumberKey& corner : kCornerKeys)
    AppendLine(text, std::string(corner.key) + "=" + TextOf(Project.*corner.field));
  AppendLine(text, "");
  for (int v = 0; v < kViewsWritten; ++v) {
    const ViewKey& view = kViewKeys[static_cast<size_t>(v)];
    std::string& path = Project.*view.path;
    if (path.empty()) path = kNone;
    AppendLine(text, std::string(view.key) + "=" + path);
  }
  // Notes run to the end of the file, their own line breaks included.
  AppendLine(text, "Notes=" + Project.Notes);

  // The old project stays as it was unless the new one is complete.
  if (!RunStep([&] { ReplaceFile(fileName, text); })) MsgBox(kMsgSaveFailed);
}

// ---------------------------------------------------------------------------
// Reading.

void model::LoadProject(const std::string& fileName) {
  std::error_code ec;
  if (fileName.empty() || !std::filesystem::is_regular_file(fileName, ec)) {
    MsgBox(kMsgProjectMissing, MsgButtons::OK, MsgIcon::Information);
    return;
  }
  // A file far larger than any project is refused before it is read, like
  // any other file that is not a project.
  const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(fileName, kMaxProjectFileSize);
  if (!bytes) {
    MsgBox(kMsgProjectError);
    return;
  }
  ClearSlots();
  // Relative part files and images lie beside the project file. Its folder is
  // fixed here, before the first part file is read: reading one makes its
  // folder the current one.
  const std::string projectFolder = AbsoluteFolderOf(fileName);

  MainWindowHooks& window = MainWindow();
  LabelFace& help = window.Panel().lbl_help();
  std::string helpCaption;
  RunStep([&] { helpCaption = help.Caption(); });
  RunStep([&] { help.SetBold(true); });
  Project.ProjectFile = fileName;

  TextLines lines(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  auto showProgress = [&](const char* text) { RunStep([&] { help.SetCaption(text); }); };

  // One line of the file; the Notes line takes every line after it.
  auto readLine = [&](std::string_view line) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) throw Failure("Line without a key");
    const std::string_view key = line.substr(0, eq);
    const std::string value(line.substr(eq + 1));

    if (EqualsNoCase(key, "Type")) {
      // The value's letter case counts: "3dz" is not a type.
      if (value.compare(0, 3, "3DZ") == 0) {
        Project.FileType = 1;
        M_Type = kModel3DZ;
        RunStep([&] { FillSlotList(kMainSlotRows); });
      }
      if (RightOf(value, 4) == "TMOD") RunStep([&] { FillSlotList(kTmodSlotRows); });
      return;
    }
    for (const PartKey& part : kPartKeys) {
      if (!EqualsNoCase(key, part.key)) continue;
      Project.*part.name = value;
      if (value != kNone) {
        showProgress(part.progress);
        m_3dz(part.slot) = Load_3DZ(PathFrom(projectFolder, value), part.slot);
        m_3dz(part.slot).Slot = part.slot;
      }
      return;
    }
    for (const auto* keys : {&kDimensionKeys, &kCornerKeys}) {
      for (const NumberKey& number : *keys) {
        if (!EqualsNoCase(key, number.key)) continue;
        Project.*number.field = ToInt16(NumberOf(value));
        return;
      }
    }
    for (const ViewKey& view : kViewKeys) {
      if (!EqualsNoCase(key, view.key)) continue;
      Project.*view.path = value;
      // The texture always belongs to the path just read: a view that says
      // NONE, or whose image fails, must not go on showing the image of the
      // project loaded before.
      Project.*view.texture = 0;
      if (value != kNone) {
        showProgress(view.progress);
        const std::string path = PathFrom(projectFolder, value);
        const std::optional<std::string> found = FindFile(path);
        bool loaded = false;
        RunStep([&] {
          ModelServices* services = GetModelServices();
          loaded = services && services->LoadGLTexture(found ? *found : path, Project.*view.texture, kViewHolder);
        });
        if (!loaded) MsgBox(kMsgViewFailed);
      }
      return;
    }
    if (EqualsNoCase(key, "Notes")) {
      Project.Notes = value;
      while (std::optional<std::string_view> more = lines.Next()) {
        Project.Notes += "\r\n";
        Project.Notes += *more;
      }
    }
  };

  // Pending events are delivered after every line that was read, so that the
  // progress text shows; an empty line is skipped whole.
  const bool wellFormed = RunStep([&] {
    while (std::optional<std::string_view> line = lines.Next()) {
      if (line->empty()) continue;
      readLine(*line);
      RunStep([&] { window.DoEvents(); });
    }
  });
  ReportPartFilesReadInPart();
  if (!wellFormed) {
    // What was read so far stays; the label keeps its progress text and the
    // rest of the load (recent list, caption, reset) does not run.
    MsgBox(kMsgProjectError);
    return;
  }

  RunStep([&] { help.SetCaption(helpCaption); });
  RunStep([&] { help.SetBold(false); });
  m_curr3dz = 0;
  RunStep([&] { PushRecent(RecentProjects, fileName); });
  RunStep([&] { window.SetCaption(kCaptionPrefix + NameOf(Project.ProjectFile)); });
  ResetEditPanelAndStates(false);
}

}  // namespace wv
