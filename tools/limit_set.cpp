/*
 * Builds parts on a fixed 16 x 16 node grid and writes seven of them with one shared texture.
 * GridPart fills a record in memory: header, nodes, then per element its faces, plane and tree
 * links. LimitPartShape picks the fullest shape, and WriteLimitSet hands each GridPart result to a
 * FixtureWriter, which remembers any failure until the closing Ok.
 */
#include "tools/limit_set.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tools/fixture_writer.h"

namespace wv {

namespace {

// Hardpoint codes of the six connected parts, slots 1 to 6, and the grid
// nodes they are placed on: the corners and two edge middles.
constexpr std::array<uint8_t, 6> kPlacementCodes{25, 26, 27, 28, 29, 10};
// A node number is row * 16 + column: 240 is row 15, column 0, and 248 is row 15, column 8. The
// order matches kPlacementCodes entry by entry.
constexpr std::array<uint8_t, 6> kPlacementNodes{0, 15, 240, 255, 7, 248};

// 0xRRGGBB, top row first: red across, green down, blue their exclusive or.
std::vector<uint32_t> LimitTexturePixels() {
  std::vector<uint32_t> px;
  px.reserve(256 * 256);
  for (uint32_t y = 0; y < 256; ++y)
    for (uint32_t x = 0; x < 256; ++x) px.push_back(x << 16 | y << 8 | (x ^ y));
  return px;
}

}  // namespace

Model3DZ GridPart(const GridPartShape& shape) {
  Model3DZ r;
  const int elements = shape.elements;
  const int nodes = kLimitGrid * kLimitGrid;
  // Copies no more than the header field holds, so a longer name is cut rather than written past
  // its end.
  std::copy_n(shape.texture.begin(), std::min<size_t>(shape.texture.size(), r.Header.TextureName.size()),
              r.Header.TextureName.begin());
  r.Header.NumParts = 1;
  r.Header.NumNodes = static_cast<int16_t>(nodes);
  r.Header.NumElements = static_cast<int16_t>(elements);
  r.Parts.Redim(0);
  r.Nodes.Redim(nodes);
  for (int j = 0; j < kLimitGrid; ++j) {
    for (int i = 0; i < kLimitGrid; ++i) {
      Node3DZ& n = r.Nodes(j * kLimitGrid + i);
      n.X = static_cast<int16_t>((i - kLimitGrid / 2) * kLimitCell);
      n.Y = static_cast<int16_t>((j - kLimitGrid / 2) * kLimitCell);
      n.Z = static_cast<int16_t>(((i * 7 + j * 3) % 5) * 6);
    }
  }
  r.Planes.Redim(elements);
  r.RSLinks.Redim(elements);
  r.ElemOffset.Redim(elements);
  r.Elements.Redim(elements);
  const int cells = (kLimitGrid - 1) * (kLimitGrid - 1);
  for (int e = 0; e < elements; ++e) {
    // The grid has 15 x 15 = 225 cells, so elements 225 to 254 start again at cell 0 and lie over
    // the first thirty.
    const int cell = e % cells;
    const int i = cell % (kLimitGrid - 1), j = cell / (kLimitGrid - 1);
    // Node numbers just fit a byte: the last cell has i = j = 14, so n00 is 238 and n11 is 255.
    const auto n00 = static_cast<uint8_t>(j * kLimitGrid + i), n10 = static_cast<uint8_t>(n00 + 1);
    const auto n01 = static_cast<uint8_t>(n00 + kLimitGrid), n11 = static_cast<uint8_t>(n01 + 1);
    const bool placed = shape.placements && e < static_cast<int>(kPlacementCodes.size());
    const int faces = shape.quads + (shape.edgeLine ? 1 : 0) + (placed ? 1 : 0);
    Element3DZ& el = r.Elements(e);
    el.FaceCount = static_cast<int16_t>(faces);
    el.Faces.Redim(faces);
    int f = 0;
    for (; f < shape.quads; ++f) {
      Face3DZ& face = el.Faces(f);
      face.Type = kTypeTexturedPoly;
      face.NodeCount = 4;
      face.NodeIdx.Redim(4);
      face.XMap.Redim(4);
      face.YMap.Redim(4);
      // Clockwise from above for the faces facing up, the reverse for the others.
      const uint8_t top[4] = {n00, n01, n11, n10};
      for (int k = 0; k < 4; ++k) {
        face.NodeIdx(k) = f % 2 == 0 ? top[k] : top[3 - k];
        face.XMap(k) = static_cast<uint8_t>((i * 17) % 256);
        face.YMap(k) = static_cast<uint8_t>((j * 17) % 256);
      }
    }
    if (shape.edgeLine) {
      Face3DZ& face = el.Faces(f++);
      face.Type = kTypeLine;
      face.NodeCount = 2;
      face.NodeIdx.Redim(2);
      face.NodeIdx(0) = n00;
      face.NodeIdx(1) = n10;
      face.Att1 = 15;
    }
    if (placed) {
      Face3DZ& face = el.Faces(f++);
      face.Type = kTypeHardpoint;
      face.NodeCount = 1;
      face.NodeIdx.Redim(1);
      face.NodeIdx(0) = kPlacementNodes[static_cast<size_t>(e)];
      face.Att1 = kPlacementCodes[static_cast<size_t>(e)];
    }
    // As the reader returns them: the byte after a face is the next face's
    // type, and 255 ends the element.
    for (int k = 0; k < faces; ++k) {
      el.Faces(k).ID = static_cast<int16_t>(e * 100 + k);
      // Reads the type of face k + 1, so this pass has to wait until all faces of the element are
      // filled.
      el.Faces(k).Next = k == faces - 1 ? kTypeNull : el.Faces(k + 1).Type;
    }
    r.Planes(e).NZ = 16384;
    r.Planes(e).D = e;
    // With 255 elements, element 126 links to 253 and 254, while 127 would link to 255 and 256 and
    // so gets kNoLink twice: a full tree of eight levels.
    const int front = 2 * e + 1, back = 2 * e + 2;
    r.RSLinks(e).Front = front < elements ? static_cast<uint8_t>(front) : kNoLink;
    r.RSLinks(e).Back = back < elements ? static_cast<uint8_t>(back) : kNoLink;
  }
  r.RSRoot = {0, kNoLink};
  r.Loaded = true;
  return r;
}

GridPartShape LimitPartShape() {
  GridPartShape s;
  s.quads = 6;
  s.edgeLine = true;
  s.texture = kLimitTexture;
  return s;
}

bool WriteLimitSet(const std::string& folder, const std::string& stem) {
  FixtureWriter out(folder);
  GridPartShape shape = LimitPartShape();
  for (size_t k = 0; k < kSetEndings.size(); ++k) {
    // Only the main file, written first, carries the hardpoints; the six others reuse the same
    // shape without them.
    shape.placements = k == 0;
    out.Save(GridPart(shape), stem + kSetEndings[k] + ".3DZ");
  }
  out.SavePcx24(kLimitTexture, 256, 256, LimitTexturePixels());
  return out.Ok();
}

}  // namespace wv
