#pragma once
// Part files at the format's limits, made by our own code for the benchmarks
// and the peak-memory check: each part is a 16 x 16 grid of nodes (every node
// number a face can name) with 255 elements over its cells, and a main set is
// the main file with its six connected files.

#include <array>
#include <string>

#include "model/records.h"

namespace wv {

inline constexpr int kLimitGrid = 16;    // nodes per grid side: 256 nodes
inline constexpr int kLimitCell = 40;    // model units between grid nodes
inline constexpr int kLimitElements = 255;

// The files of a main set in load order, by the letter before ".3DZ": the main
// file and its six connected files, slots 0 to 6.
inline constexpr std::array<const char*, 7> kSetEndings{"F", "A", "B", "C", "E", "G", "P"};

struct GridPartShape {
  int elements = kLimitElements;
  // Textured quads per element, all over the element's cell, facing up and
  // down in turn; the rendering-sequence tree is a heap (children 2e + 1, 2e + 2).
  int quads = 2;
  // One more face per element: a line along the first edge of its cell.
  bool edgeLine = false;
  // Hardpoints in the first six elements that place the six connected parts
  // on corners and edges of the grid (for a main file).
  bool placements = false;
  std::string texture = "NOTEX.PCX";  // the header's texture name
};

Model3DZ GridPart(const GridPartShape& shape);

// A part file as full as the format allows: six quads and a line per element
// come to about 32 KB of the 32766 bytes a file can address.
GridPartShape LimitPartShape();

inline constexpr const char* kLimitTexture = "LIMITSET.PCX";

// Writes <stem>F.3DZ (with the placements) and its six connected files, all of
// the limit shape, with Save_3DZ, and the 256 x 256 texture they name, into
// the folder, creating it. False when any file failed.
bool WriteLimitSet(const std::string& folder, const std::string& stem = "P51");

}  // namespace wv
