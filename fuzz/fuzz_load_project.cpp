// Any bytes as a project file through the document's own reader, as the
// Project menu runs it: the part files and images its lines name are loaded
// (the seeds name our sample aircraft). Whatever it read is saved and read
// again, and must come back the same.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "model/app_globals.h"
#include "model/model.h"
#include "model/project_info.h"
#include "work_folder.h"

namespace {

const wv::fuzz::WorkFolder& Work() {
  static const wv::fuzz::WorkFolder folder("project");
  return folder;
}

// What a save and a second read keep of a project: everything but the part
// names (saved from the slots, so a part that did not load is saved as NONE),
// the image paths that are never saved, and the textures.
bool SameKept(const wv::ProjectInfo& a, const wv::ProjectInfo& b) {
  auto path = [](const std::string& p) { return p.empty() ? std::string(wv::kNone) : p; };
  return a.Span == b.Span && a.Length == b.Length && a.Height == b.Height && a.TopLeftX == b.TopLeftX &&
         a.TopLeftY == b.TopLeftY && a.TopLeftZ == b.TopLeftZ && path(a.ViewImageTop) == path(b.ViewImageTop) &&
         path(a.ViewImageLeft) == path(b.ViewImageLeft) && path(a.ViewImageFront) == path(b.ViewImageFront) &&
         a.Notes == b.Notes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path cwd = std::filesystem::current_path();
  const std::string in = Work().Path("in.3vw");
  const std::string out = Work().Path("out.3vw");
  {
    std::ofstream f(in, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  wv::Project = wv::ProjectInfo{};
  wv::ReplaceTheModel();
  wv::TheModel().LoadProject(in);
  // A project whose reading ended at a malformed line is saved as it stands
  // too; only a file the reader refused leaves nothing to save.
  const wv::ProjectInfo first = wv::Project;
  wv::Project.ProjectFile = out;
  std::remove(out.c_str());
  wv::TheModel().SaveProject();
  std::error_code ec;
  if (std::filesystem::exists(out, ec)) {
    wv::Project = wv::ProjectInfo{};
    wv::ReplaceTheModel();
    wv::TheModel().LoadProject(out);
    if (!SameKept(first, wv::Project)) std::abort();
  }
  wv::ReleaseTheModel();
  std::filesystem::current_path(cwd);
  return 0;
}
