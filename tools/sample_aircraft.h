#pragma once
// Our own demonstration aircraft, a single-engine propeller fighter, built
// from code: the main part file, the propeller and the drop tanks as
// connected part files, and the camouflage texture they share. Tests and the
// make_sample program write it; nothing of it is taken from any other source.

#include <cstdint>
#include <string>
#include <vector>

#include "model/records.h"

namespace wv {

inline constexpr int kSampleTextureSize = 256;

struct SampleAircraft {
  Model3DZ main;   // P51DF.3DZ: fuselage, wings, tail, canopy, gear; slot 0
  Model3DZ prop;   // P51DA.3DZ: spinner and propeller; slot 1, hardpoint 25
  Model3DZ tanks;  // P51DB.3DZ: drop tanks; slot 2, hardpoint 26
  std::vector<uint32_t> texture;  // 256 x 256 pixels 0xRRGGBB, top row first
};

// The records are as the reader would return them (face IDs, Next bytes,
// placement offsets, spare list entries), apart from ElemOffset, FileName,
// Slot, Loaded, PointUnit and TexID.
SampleAircraft MakeSampleAircraft();

// Writes P51DF.3DZ, P51DA.3DZ, P51DB.3DZ (with Save_3DZ) and the texture
// P51D.PCX into the folder, creating it. False when any file failed.
bool WriteSampleAircraft(const std::string& folder);

}  // namespace wv
