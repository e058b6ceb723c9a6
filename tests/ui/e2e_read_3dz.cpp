// e2e_read_3dz FILE PART: reads a part file with our reader and compares it
// with the sample aircraft's record of that part ("main", "prop" or "tanks").
// Exit status 0 when the file was read whole and holds the same header counts,
// nodes and elements.

#include <cstdio>
#include <cstring>

#include "model/mod_3dz_io.h"
#include "tools/sample_aircraft.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: e2e_read_3dz FILE main|prop|tanks\n");
    return 2;
  }
  const wv::SampleAircraft sample = wv::MakeSampleAircraft();
  const wv::Model3DZ* expected = nullptr;
  if (std::strcmp(argv[2], "main") == 0) expected = &sample.main;
  if (std::strcmp(argv[2], "prop") == 0) expected = &sample.prop;
  if (std::strcmp(argv[2], "tanks") == 0) expected = &sample.tanks;
  if (!expected) return 2;

  const wv::Model3DZ back = wv::Load_3DZ(argv[1], 0);
  if (!back.Loaded) {
    std::fprintf(stderr, "%s: not read\n", argv[1]);
    return 1;
  }
  const bool same = back.Header.NumNodes == expected->Header.NumNodes &&
                    back.Header.NumElements == expected->Header.NumElements &&
                    back.Header.NumParts == expected->Header.NumParts && back.Nodes == expected->Nodes &&
                    back.Elements == expected->Elements;
  if (!same) {
    std::fprintf(stderr, "%s: differs from the sample's %s part\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}
