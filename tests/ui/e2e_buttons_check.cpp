// e2e_buttons_check SAVED PROJECT FOLDER NOTES: checks what the end-to-end run
// of the edit pages' buttons left: the propeller of the sample aircraft
// (slot 1) edited with "Duplicate -> New Elem" on its first face, "Delete
// Entire Elem" on that face's element, "Add New Node" twice and "Delete
// Unused Nodes" answered Yes, saved as SAVED; and the project file PROJECT
// made with "Create Project..." and written again by Project > Save Project
// with the notes NOTES.
//
// The saved file must read back consistent (record_check.h), and equal byte
// for byte the sample's propeller with the same operations made by the
// editing code and written with our writer into FOLDER. The project must load
// the same set: the main file and the tanks as made, the propeller as saved.
// Exit status 0 when all of it holds.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/files.h"
#include "edit/mod_3dz_edit.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "model/project_info.h"
#include "model/record_check.h"
#include "tools/sample_aircraft.h"

namespace {

std::vector<char> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  return 1;
}

// The record as read from a file, for comparing what the file stores.
bool SameStored(const wv::Model3DZ& a, const wv::Model3DZ& b) {
  return a.Header == b.Header && a.Parts == b.Parts && a.Planes == b.Planes && a.RSRoot == b.RSRoot &&
         a.RSLinks == b.RSLinks && a.Nodes == b.Nodes && a.Elements == b.Elements;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: e2e_buttons_check SAVED PROJECT FOLDER NOTES\n");
    return 2;
  }
  const std::string saved = argv[1];
  const std::string project = argv[2];
  const std::string folder = argv[3];
  const std::string notes = argv[4];

  const wv::Model3DZ back = wv::Load_3DZ(saved, 1);
  if (!back.Loaded) return Fail("the saved propeller does not read back");
  for (const std::string& problem : wv::CheckRecord(back)) return Fail("the saved propeller: " + problem);

  // The same operations in the same order; without a message sink the
  // question of the node deletion is answered Yes.
  const wv::SampleAircraft sample = wv::MakeSampleAircraft();
  wv::Model3DZ expected = sample.prop;
  if (!wv::Duplicate_Face(expected, false, 0)) return Fail("the duplicate was refused");
  if (!wv::Remove_Element(expected, 0)) return Fail("the deletion was refused");
  if (!wv::Append_Node(expected) || !wv::Append_Node(expected)) return Fail("no node was added");
  const int before = expected.Header.NumNodes;
  if (!wv::Remove_Unused_Nodes(expected, false)) return Fail("no node was deleted");
  if (expected.Header.NumNodes > before - 2) return Fail("the two new nodes were not deleted");
  for (const std::string& problem : wv::CheckRecord(expected)) return Fail("the expected propeller: " + problem);
  const std::string written = folder + "/P51DA_EXPECTED.3DZ";
  if (!wv::Save_3DZ(expected, written)) return Fail("the expected propeller could not be written");
  if (Bytes(written) != Bytes(saved)) return Fail("the saved propeller is not the sample's with those edits");
  std::printf("propeller: %d elements, %d nodes\n", back.Header.NumElements, back.Header.NumNodes);

  // The project names the set as it now stands on disk.
  wv::model doc;
  doc.LoadProject(project);
  if (doc.M_Type != wv::kModel3DZ) return Fail("the project did not load a model");
  const std::string modelFolder = wv::FolderOf(saved);
  const struct {
    int slot;
    std::string file;
    const wv::Model3DZ* record;
  } parts[] = {{0, "P51DF.3DZ", &sample.main}, {1, "P51DA_001.3DZ", &back}, {2, "P51DB.3DZ", &sample.tanks}};
  for (const auto& p : parts) {
    if (!doc.Check3DZ(static_cast<int16_t>(p.slot))) return Fail("the project left slot " + std::to_string(p.slot) + " empty");
    const wv::Model3DZ& loaded = doc.Slot3DZ(p.slot);
    if (wv::NameOf(loaded.FileName) != p.file) return Fail("slot " + std::to_string(p.slot) + " holds " + loaded.FileName);
    if (!SameStored(loaded, wv::Load_3DZ(modelFolder + p.file, p.slot))) return Fail("slot " + std::to_string(p.slot) + " differs");
  }
  for (int s = 3; s <= wv::kLastPartSlot; ++s)
    if (doc.Check3DZ(static_cast<int16_t>(s))) return Fail("the project filled slot " + std::to_string(s));
  if (wv::Project.Notes != notes) return Fail("the project's notes are \"" + wv::Project.Notes + "\"");
  if (wv::Project.Span <= 0 || wv::Project.Length <= 0) return Fail("the project has no dimensions");
  std::printf("project: span %d, length %d, height %d\n", wv::Project.Span, wv::Project.Length, wv::Project.Height);
  return 0;
}
