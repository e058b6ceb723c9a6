// e2e_panel_check SAVED FOLDER ATT1: checks a main part file that the
// end-to-end run saved after editing one face of the sample aircraft on the
// Elements page: its first attribute typed as ATT1, its first corner's node
// stepped up once, and its type set to "6 - Transparent Poly".
//
// The file is read with our reader; exactly one face may differ from the
// sample's, and that face is the one edited. The sample with those three
// edits made by the document's own operations is then written with our
// writer into FOLDER, and the two files must be equal byte for byte: the
// saved file holds every edit and nothing else. Exit status 0 when it does.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/face_id.h"
#include "edit/mod_3dz_edit.h"
#include "edit/update_field.h"
#include "model/mod_3dz_io.h"
#include "tools/sample_aircraft.h"

namespace {

std::vector<char> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: e2e_panel_check SAVED FOLDER ATT1\n");
    return 2;
  }
  const std::string saved = argv[1];
  const std::string folder = argv[2];
  const std::string att1 = argv[3];

  const wv::Model3DZ sample = wv::MakeSampleAircraft().main;
  const wv::Model3DZ back = wv::Load_3DZ(saved, 0);
  if (!back.Loaded) return Fail("the saved file does not read back");
  if (back.Header.NumElements != sample.Header.NumElements) return Fail("the element count changed");

  // The one face that differs is the one edited.
  std::vector<int> edited;
  for (int e = 0; e < sample.Header.NumElements; ++e) {
    const wv::Element3DZ& before = sample.Elements(e);
    const wv::Element3DZ& after = back.Elements(e);
    if (before.FaceCount != after.FaceCount) return Fail("a face count changed");
    for (int f = 0; f < before.FaceCount; ++f) {
      const wv::Face3DZ& a = before.Faces(f);
      const wv::Face3DZ& b = after.Faces(f);
      if (a.Type != b.Type || a.Att1 != b.Att1 || a.NodeCount != b.NodeCount || a.NodeIdx != b.NodeIdx ||
          a.XMap != b.XMap || a.YMap != b.YMap || a.Action != b.Action || a.Flag != b.Flag || a.Att2 != b.Att2)
        edited.push_back(e * 100 + f);
    }
  }
  if (edited.size() != 1) {
    std::fprintf(stderr, "%zu faces differ from the sample's\n", edited.size());
    return 1;
  }
  const int id = edited[0];
  std::printf("edited face %d\n", id);

  // The same three edits, in the order they were made.
  wv::Model3DZ expected = sample;
  const wv::FaceRef ref = wv::DecodeFaceID(id);
  const wv::Face3DZ& face = expected.Elements(ref.element).Faces(ref.face);
  const int node = std::min({face.NodeIdx(0) + 1, expected.Header.NumNodes - 1, 255});
  if (!wv::Update_Field(expected, wv::kFieldAtt1, att1, static_cast<int16_t>(id), -1)) return Fail("no attribute");
  if (!wv::Update_Field(expected, wv::kFieldCornerNode, std::to_string(node), static_cast<int16_t>(id), 0))
    return Fail("no corner node");
  if (!wv::Set_Face_Type(expected, 5, static_cast<int16_t>(id))) return Fail("no type change");

  const std::string written = folder + "/expected.3DZ";
  if (!wv::Save_3DZ(expected, written)) return Fail("the expected file could not be written");
  if (Bytes(written) != Bytes(saved)) return Fail("the saved file differs from the sample with the three edits");
  return 0;
}
