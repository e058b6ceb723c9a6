#pragma once
// The in-memory form of one .3dz part file. Field order and widths follow the
// file layout; every variable-length list keeps one spare trailing entry after
// its stored items (Nodes 0..NumNodes holds NumNodes nodes and the spare).

#include <array>
#include <cstdint>
#include <string>

#include "base/small_vlist.h"
#include "base/vlist.h"

namespace wv {

inline constexpr int kTextureNameLength = 14;

struct Header3DZ {
  int16_t Radius = 0;
  std::array<char, kTextureNameLength> TextureName{};  // as stored, padded
  int16_t NumParts = 0;                                // counting the fixed body as part 0
  int16_t NumNodes = 0;
  int16_t NumElements = 0;
  bool operator==(const Header3DZ&) const = default;
};

struct Part3DZ {
  uint8_t Code = 0;  // rotation axis: 0 heading, 1 pitch, 2 roll
  uint8_t Num = 0;
  int16_t Y = 0, Z = 0, X = 0;  // pivot
  bool operator==(const Part3DZ&) const = default;
};

struct Plane3DZ {
  int16_t NY = 0, NZ = 0, NX = 0;  // normal, 16384 = 1.0
  int32_t D = 0;
  int16_t B = 0;
  bool operator==(const Plane3DZ&) const = default;
};

inline constexpr uint8_t kNoLink = 255;

struct RSLink {
  uint8_t Front = 0;
  uint8_t Back = 0;
  bool operator==(const RSLink&) const = default;
};

struct Node3DZ {
  int16_t Y = 0, Z = 0, X = 0;
  int16_t B = 0;  // 1-based part number, 0 = fixed body
  bool operator==(const Node3DZ&) const = default;
};

// Face type codes.
inline constexpr uint8_t kTypeLine = 1;
inline constexpr uint8_t kTypeHardpoint = 2;
inline constexpr uint8_t kTypeColouredPoly = 3;
inline constexpr uint8_t kTypeGouraudPoly = 4;
inline constexpr uint8_t kTypeTexturedPoly = 5;
inline constexpr uint8_t kTypeTransparentPoly = 6;
inline constexpr uint8_t kTypeNull = 255;

// A face's corners (node numbers, then the map bytes its type stores), one
// entry each plus the spare. Faces rarely have more than a dozen corners, so
// the entries sit inside the face; only a longer list needs the heap.
using CornerList = SmallVList<uint8_t, 16>;

struct Face3DZ {
  // Provided, not defaulted: a face list is sized a whole element at a time,
  // and value-initialising a face with an implicit constructor clears all of
  // it first (a string instruction per face) before the members are set.
  Face3DZ() {}
  int16_t ID = 0;  // element * 100 + face index
  uint8_t Action = 0;
  uint8_t Flag = 0;
  uint8_t Type = 0;
  uint8_t NodeCount = 0;
  CornerList NodeIdx;
  CornerList YMap;
  CornerList XMap;
  uint8_t Att1 = 0;
  uint8_t Att2 = 0;
  uint8_t Next = 0;  // the byte that followed the face in the file
  bool operator==(const Face3DZ&) const = default;
};

struct Element3DZ {
  VList<Face3DZ> Faces;  // face 0 is the element's own face, 1.. its piggybacks
  int16_t FaceCount = 0;
  bool operator==(const Element3DZ&) const = default;
};

struct Model3DZ {
  int16_t Slot = 0;
  std::string FileName;
  Header3DZ Header;
  VList<Part3DZ> Parts;
  VList<Plane3DZ> Planes;
  RSLink RSRoot;
  VList<RSLink> RSLinks;
  VList<Node3DZ> Nodes;
  VList<int16_t> ElemOffset;
  VList<Element3DZ> Elements;
  float PointUnit = 0;
  VList<int32_t> TexID{0};
  bool Loaded = false;
  VList<Node3DZ> SpecialPts = VList<Node3DZ>(8);  // placement offsets of the part slots, 0..7
  bool operator==(const Model3DZ&) const = default;
};

}  // namespace wv
