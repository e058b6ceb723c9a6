// What the pick-and-move run of the editor is checked against, worked out
// from the files alone:
//
//   e2e_pick_check topface FILE X Y
//     prints "ELEMENT PIGGYBACK" of the face that a look straight down from
//     above sees first at the plan point (X, Y) (X length, Y span), among the
//     faces shown in the display states after a load; exit status 1 when no
//     face lies there.
//
//   e2e_pick_check moved ORIGINAL SAVED ELEMENT PIGGYBACK AXIS DIST
//     exit status 0 when SAVED holds the bytes of ORIGINAL with every corner
//     node of that face moved by DIST along the axis code (a node at two
//     corners twice) and nothing else changed, and our reader reads it whole.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "model/mod_3dz_io.h"
#include "model/records.h"

namespace {

using wv::Face3DZ;
using wv::Model3DZ;
using wv::Node3DZ;

std::vector<uint8_t> Bytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct P {
  double x, y, z;
};

P Position(const Model3DZ& rec, const Node3DZ& n) {
  P p{static_cast<double>(n.X), static_cast<double>(n.Y), static_cast<double>(n.Z)};
  if (n.B != 0) {
    const wv::Part3DZ& part = rec.Parts(n.B - 1);
    p = {p.x + part.X, p.y + part.Y, p.z + part.Z};
  }
  return p;
}

// Shown after a load: gear down, pilot alive, wing undamaged.
bool Shown(const Face3DZ& f) {
  switch (f.Action) {
    case 145:
    case 151:
    case 152: return f.Flag == 1;
    case 146:
    case 148:
    case 149: return f.Flag == 0;
    default: return true;
  }
}

// The height of the face's plane over (x, y) when the face covers that point
// and faces up; nothing otherwise.
std::optional<double> HeightOver(const std::vector<P>& c, double x, double y) {
  double area = 0;
  bool inside = false;
  for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
    area += (c[i].x - c[j].x) * (c[i].y + c[j].y);
    if ((c[i].y > y) != (c[j].y > y) && x < (c[j].x - c[i].x) * (y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
      inside = !inside;
  }
  // Stored corners run clockwise seen from the front: from above, an upward
  // face runs clockwise, which makes this sum positive.
  if (!inside || area <= 0) return std::nullopt;
  const P a = c[0], b = c[1], d = c[2];
  const double nx = (b.y - a.y) * (d.z - a.z) - (b.z - a.z) * (d.y - a.y);
  const double ny = (b.z - a.z) * (d.x - a.x) - (b.x - a.x) * (d.z - a.z);
  const double nz = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
  if (nz == 0) return std::nullopt;
  return a.z - (nx * (x - a.x) + ny * (y - a.y)) / nz;
}

int TopFace(const char* file, double x, double y) {
  const Model3DZ rec = wv::Load_3DZ(file, 0);
  if (!rec.Loaded) return 2;
  std::optional<double> best;
  int element = -1, face = -1;
  for (int e = 0; e < rec.Header.NumElements; ++e) {
    for (int f = 0; f < rec.Elements(e).FaceCount; ++f) {
      const Face3DZ& fc = rec.Elements(e).Faces(f);
      if (fc.Type < 3 || fc.Type == 255 || fc.NodeCount < 3 || !Shown(fc)) continue;
      std::vector<P> corners;
      for (int i = 0; i < fc.NodeCount; ++i) corners.push_back(Position(rec, rec.Nodes(fc.NodeIdx(i))));
      const std::optional<double> z = HeightOver(corners, x, y);
      if (z && (!best || *z > *best)) best = z, element = e, face = f;
    }
  }
  if (!best) return 1;
  std::printf("%d %d\n", element, face);
  return 0;
}

void Put16(std::vector<uint8_t>& b, size_t at, int v) {
  b[at] = static_cast<uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

int Moved(const char* original, const char* saved, int element, int face, int axis, int dist) {
  const Model3DZ rec = wv::Load_3DZ(original, 0);
  if (!rec.Loaded) return 2;
  std::vector<uint8_t> expected = Bytes(original);
  const std::vector<uint8_t> actual = Bytes(saved);
  // The node table follows the header, parts, planes and links; a node is
  // stored as Y, Z, X, B.
  const size_t nodes = 24 + 8 * static_cast<size_t>(rec.Header.NumParts - 1) + 14 * static_cast<size_t>(rec.Header.NumElements);
  const size_t field = axis == 30001 ? 0 : axis == 30002 ? 2 : 4;
  std::vector<Node3DZ> moved(rec.Nodes.begin(), rec.Nodes.end());
  const Face3DZ& f = rec.Elements(element).Faces(face);
  for (int i = 0; i < f.NodeCount; ++i) {
    Node3DZ& n = moved[f.NodeIdx(i)];
    int16_t& c = axis == 30001 ? n.Y : axis == 30002 ? n.Z : n.X;
    c = static_cast<int16_t>(c + dist);
    Put16(expected, nodes + 8 * static_cast<size_t>(f.NodeIdx(i)) + field, c);
  }
  if (actual.size() != expected.size()) {
    std::fprintf(stderr, "%s: %zu bytes, expected %zu\n", saved, actual.size(), expected.size());
    return 1;
  }
  for (size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] != expected[i]) {
      std::fprintf(stderr, "%s: byte %zu is %d, expected %d\n", saved, i, actual[i], expected[i]);
      return 1;
    }
  }
  const Model3DZ back = wv::Load_3DZ(saved, 0);
  if (!back.Loaded || back.Header.NumNodes != rec.Header.NumNodes) {
    std::fprintf(stderr, "%s: not read back whole\n", saved);
    return 1;
  }
  for (int n = 0; n < rec.Header.NumNodes; ++n) {
    if (!(back.Nodes(n) == moved[static_cast<size_t>(n)])) {
      std::fprintf(stderr, "%s: node %d reads back otherwise\n", saved, n);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "topface" && argc == 5) return TopFace(argv[2], std::atof(argv[3]), std::atof(argv[4]));
  if (command == "moved" && argc == 8)
    return Moved(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]));
  std::fprintf(stderr,
               "usage: e2e_pick_check topface FILE X Y\n"
               "       e2e_pick_check moved ORIGINAL SAVED ELEMENT PIGGYBACK AXIS DIST\n");
  return 2;
}
