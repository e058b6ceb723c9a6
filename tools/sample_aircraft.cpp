/*
 * Models a small aircraft in code and writes it as three part files and a texture. MakeTexture
 * paints a material atlas; BuildMain, BuildProp and BuildTanks describe shapes and feed them to a
 * PartFileBuilder, whose Poly, Line and Hardpoint make faces, Element and Piggyback group them,
 * and Build assembles the record. Faces refer to the atlas through a Mat, so RectOf ties painting
 * and mapping together. Parts have to be added before faces that name them, and Build comes last.
 * WriteSampleAircraft then saves everything through one FixtureWriter.
 */
#include "tools/sample_aircraft.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "base/face_id.h"
#include "base/numeric.h"
#include "tools/fixture_writer.h"

namespace wv {

namespace {

constexpr double kPi = 3.14159265358979323846;

// x length (nose +), y span (left wing +), z height (up +): the order GL
// receives a node in. Stored nodes hold them as Y, Z, X.
struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(V3 a) { return std::sqrt(Dot(a, a)); }
V3 Lerp(V3 a, V3 b, double t) { return a + (b - a) * t; }
V3 MirrorY(V3 a) { return {a.x, -a.y, a.z}; }

// Newell's normal: for corners running counter-clockwise seen from a side,
// it points to that side.
V3 NewellNormal(const std::vector<V3>& c) {
  // The length comes out as twice the area: a unit square counter-clockwise from above gives (0,
  // 0, 2). Corners slightly out of plane still give a usable average, and fewer than three give
  // zero.
  V3 n;
  for (size_t i = 0; i < c.size(); ++i) {
    V3 a = c[i], b = c[(i + 1) % c.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

// ---- texture atlas ----

enum class Mat { Camo, Grey, Glass, PilotAlive, PilotDead, Metal, DarkMetal, Wheel, Black, Yellow, Star, Stripes };

struct Rect {
  int u0, v0, u1, v1;  // columns and rows of the image, inclusive; row 0 at the top
};

// The rectangles cover the 256 x 256 image without overlap, and both MakeTexture and MapOf read
// them, so moving one here moves paint and mapping together. Columns and rows have to stay within
// 0 to 255, since face maps store them in a byte.
Rect RectOf(Mat m) {
  switch (m) {
    case Mat::Camo: return {0, 0, 127, 127};
    case Mat::Grey: return {128, 0, 255, 127};
    case Mat::Glass: return {0, 128, 63, 191};
    case Mat::PilotAlive: return {64, 128, 127, 191};
    case Mat::PilotDead: return {128, 128, 191, 191};
    case Mat::Metal: return {192, 128, 255, 159};
    case Mat::DarkMetal: return {192, 160, 223, 191};
    case Mat::Wheel: return {224, 160, 255, 191};
    case Mat::Black: return {0, 192, 63, 255};
    case Mat::Yellow: return {64, 192, 127, 255};
    case Mat::Star: return {128, 192, 191, 255};
    case Mat::Stripes: return {192, 192, 255, 255};
  }
  return {0, 0, 0, 0};
}

uint32_t Rgb(int r, int g, int b) {
  auto c = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
  return (c(r) << 16) | (c(g) << 8) | c(b);
}

// Smooth value noise over a lattice of the given cell size, 0..1.
double Noise(int x, int y, int cell, uint32_t seed) {
  auto hash = [seed](int i, int j) {
    uint32_t h = static_cast<uint32_t>(i) * 374761393u + static_cast<uint32_t>(j) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
  };
  int i = x / cell, j = y / cell;
  double fx = static_cast<double>(x % cell) / cell, fy = static_cast<double>(y % cell) / cell;
  // Eases the blend so that its slope is zero at lattice lines and cell borders do not show as
  // creases. With x = 30 and cell = 24, fx is 0.25 and its weight is 0.15625.
  auto s = [](double t) { return t * t * (3 - 2 * t); };
  double a = hash(i, j), b = hash(i + 1, j), c = hash(i, j + 1), d = hash(i + 1, j + 1);
  double top = a + (b - a) * s(fx), bottom = c + (d - c) * s(fx);
  return top + (bottom - top) * s(fy);
}

// Inside the five-pointed star of outer radius 1, one point up (y up).
bool InStar(double px, double py) {
  std::array<V3, 10> c;
  for (int k = 0; k < 10; ++k) {
    double a = kPi / 2 + k * kPi / 5, r = k % 2 == 0 ? 1.0 : 0.38;
    c[static_cast<size_t>(k)] = {r * std::cos(a), r * std::sin(a), 0};
  }
  bool inside = false;
  for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
    // Edges that do not span the row py drop out first, which also keeps the divisor c[j].y -
    // c[i].y away from zero. An odd number of crossings means the point is inside.
    if ((c[i].y > py) != (c[j].y > py) && px < (c[j].x - c[i].x) * (py - c[i].y) / (c[j].y - c[i].y) + c[i].x)
      inside = !inside;
  }
  return inside;
}

std::vector<uint32_t> MakeTexture() {
  const int n = kSampleTextureSize;
  std::vector<uint32_t> px(static_cast<size_t>(n) * n, 0);
  auto set = [&](int x, int y, uint32_t c) { px[static_cast<size_t>(y) * n + x] = c; };
  auto fill = [&](Mat m, auto colour) {
    Rect r = RectOf(m);
    for (int y = r.v0; y <= r.v1; ++y)
      for (int x = r.u0; x <= r.u1; ++x) set(x, y, colour(x - r.u0, y - r.v0, r.u1 - r.u0 + 1, r.v1 - r.v0 + 1));
  };
  auto panel = [](int x, int y, int step) { return x % step == 0 || y % step == 0; };

  fill(Mat::Camo, [&](int x, int y, int, int) {
    // The weights add up to 1, so v stays in 0..1: coarse patches on a 24 pixel lattice, with a
    // finer one of 9 breaking their edges. Above 0.55 is dark green, below 0.33 brown, between
    // them olive.
    double v = 0.65 * Noise(x, y, 24, 1) + 0.35 * Noise(x, y, 9, 2);
    uint32_t c = v > 0.55 ? Rgb(52, 64, 36) : (v < 0.33 ? Rgb(92, 78, 52) : Rgb(86, 92, 50));
    if (panel(x, y, 32)) c = Rgb(44, 50, 30);
    return c;
  });
  fill(Mat::Grey, [&](int x, int y, int, int) {
    int shade = 160 + static_cast<int>(14 * Noise(x, y, 16, 3));
    return panel(x, y, 32) ? Rgb(120, 124, 128) : Rgb(shade, shade + 3, shade + 8);
  });
  auto glass = [&](int x, int y, int w, int h) {
    if (x < 3 || y < 3 || x >= w - 3 || y >= h - 3) return Rgb(40, 44, 40);
    return Rgb(120 + y, 170 + y / 2, 215);
  };
  fill(Mat::Glass, glass);
  fill(Mat::PilotAlive, [&](int x, int y, int w, int h) {
    double hx = x - w / 2.0, hy = y - h * 0.42;
    if (std::hypot(hx, hy) < 11) return hy < -3 ? Rgb(70, 52, 34) : Rgb(200, 160, 130);  // helmet over face
    if (y > h * 0.62 && std::abs(hx) < 22) return Rgb(96, 80, 50);                       // shoulders
    return glass(x, y, w, h);
  });
  fill(Mat::PilotDead, [&](int x, int y, int w, int h) {
    double hx = x - w * 0.62, hy = y - h * 0.66;
    if (std::hypot(hx, hy) < 11) return Rgb(70, 52, 34);  // head slumped to the side
    if (y > h * 0.78 && std::abs(x - w / 2.0) < 22) return Rgb(96, 80, 50);
    uint32_t g = glass(x, y, w, h);
    return (x + y) % 9 == 0 ? Rgb(150, 40, 30) : g;
  });
  fill(Mat::Metal, [&](int x, int, int w, int) {
    int v = 150 + 70 * x / w;
    return Rgb(v, v, v + 6);
  });
  fill(Mat::DarkMetal, [&](int x, int y, int, int) { return (x + y) % 8 < 2 ? Rgb(40, 40, 44) : Rgb(70, 70, 76); });
  fill(Mat::Wheel, [&](int x, int y, int w, int h) {
    double r = std::hypot(x - (w - 1) / 2.0, y - (h - 1) / 2.0);
    return r < 6 ? Rgb(170, 170, 176) : (r < 8 ? Rgb(90, 90, 96) : Rgb(24, 24, 24));
  });
  fill(Mat::Black, [&](int x, int y, int, int) { return (x * 7 + y * 3) % 23 == 0 ? Rgb(40, 40, 40) : Rgb(22, 22, 24); });
  fill(Mat::Yellow, [&](int, int y, int, int) { return Rgb(232, 196 - y / 4, 40); });
  fill(Mat::Star, [&](int x, int y, int w, int h) {
    double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    double px = (x - cx) / (w * 0.46), py = (y - cy) / (h * 0.46);
    double r = std::hypot(px, py);
    if (r > 1.0) return Rgb(86, 92, 50);
    if (r > 0.96) return Rgb(245, 245, 245);
    return InStar(px, -py) ? Rgb(245, 245, 245) : Rgb(28, 44, 110);
  });
  // Five bands over 64 columns: columns 0 to 12 give 0, column 13 gives 1, and so on; bands 0, 2
  // and 4 are white.
  fill(Mat::Stripes, [&](int x, int, int w, int) { return (x * 5 / w) % 2 == 0 ? Rgb(240, 240, 236) : Rgb(20, 20, 20); });
  return px;
}

// ---- part file builder ----

struct Extents {
  V3 lo, hi;
};

struct PolyOpts {
  Mat mat = Mat::Camo;
  int type = kTypeTexturedPoly;
  int action = 0;
  int flag = 0;
  int part = 0;
  bool fit = false;  // map the face's own extent onto the whole material, not the model's
  int att1 = 0;
  int att2 = 0;
  std::vector<uint8_t> colours;  // per corner, for Gouraud faces
};

// Collects parts, nodes and elements in growing lists and turns them into a Model3DZ. A face
// belongs to no element until Element or Piggyback stores a copy of it, and the number Element
// returns is what Piggyback needs.
class PartFileBuilder {
 public:
  PartFileBuilder(const char* texture, Extents ext) : ext_(ext) {
    std::fill(std::begin(header_.TextureName), std::end(header_.TextureName), ' ');
    for (size_t k = 0; texture[k] != '\0' && k < header_.TextureName.size(); ++k) header_.TextureName[k] = texture[k];
  }

  // Part k (1-based, as node B names it); its nodes are stored relative to the pivot.
  int AddPart(uint8_t code, uint8_t num, V3 pivot) {
    parts_.push_back(Part3DZ{code, num, ToInt16(pivot.y), ToInt16(pivot.z), ToInt16(pivot.x)});
    pivots_.push_back(pivot);
    return static_cast<int>(parts_.size());
  }

  // Gives the number of the stored node for a point, reusing one when the integer coordinates and
  // the part are the same. Two points less than a unit apart can therefore fall together, and the
  // same spot under two parts makes two nodes.
  uint8_t Node(V3 world, int part = 0) {
    V3 pivot = part == 0 ? V3{} : pivots_.at(static_cast<size_t>(part - 1));
    V3 rel = world - pivot;
    Node3DZ n{ToInt16(rel.y), ToInt16(rel.z), ToInt16(rel.x), static_cast<int16_t>(part)};
    auto key = std::make_tuple(n.Y, n.Z, n.X, n.B);
    auto it = index_.find(key);
    if (it != index_.end()) return it->second;
    // Tested before the cast, because node 256 would become 0 in a byte and silently point at the
    // first node.
    if (nodes_.size() >= 256) throw std::logic_error("a part file can use nodes 0 to 255 only");
    uint8_t k = static_cast<uint8_t>(nodes_.size());
    nodes_.push_back(n);
    // Keeps the position as the file will hold it, after conversion to integers, so planes,
    // centres and the radius agree with the stored nodes rather than with the exact input.
    world_.push_back(WorldOf(n));
    index_[key] = k;
    return k;
  }

  // A polygon; the corners may run either way round, outward says which side
  // is the outside. Drawing sends the corners from the last to the first with
  // counter-clockwise front faces, so they are stored clockwise seen from
  // outside.
  Face3DZ Poly(std::vector<V3> c, V3 outward, const PolyOpts& o) {
    std::vector<uint8_t> colours = o.colours;  // one per corner, as given
    // A list that is too short repeats its last colour, and an empty one gives 0 for each corner.
    colours.resize(c.size(), colours.empty() ? 0 : colours.back());
    V3 n = NewellNormal(c);
    // Outward need only point roughly to the right side, as just the sign counts. A positive
    // product means the corners run counter-clockwise from outside, so they are turned round, and
    // the colours with them to stay on their corners. In the other case the order is already right
    // and only n is flipped; either way n ends up on the outward side.
    if (Dot(n, outward) >= 0) {
      std::reverse(c.begin(), c.end());
      std::reverse(colours.begin(), colours.end());
    } else {
      n = n * -1.0;
    }
    Face3DZ f;
    f.Type = static_cast<uint8_t>(o.type);
    f.Action = static_cast<uint8_t>(o.action);
    f.Flag = static_cast<uint8_t>(o.flag);
    f.NodeCount = static_cast<uint8_t>(c.size());
    // sized by the upper bound: the corners and the spare entry a reader makes
    f.NodeIdx.Redim(static_cast<long long>(c.size()));
    // Coloured faces have no map at all, and Gouraud faces use XMap alone, for the corner colours;
    // the other types fill both maps.
    bool maps = o.type != kTypeColouredPoly;
    bool ymaps = o.type != kTypeColouredPoly && o.type != kTypeGouraudPoly;
    if (maps) f.XMap.Redim(static_cast<long long>(c.size()));
    if (ymaps) f.YMap.Redim(static_cast<long long>(c.size()));
    V3 lo = c[0], hi = c[0];
    for (const V3& p : c) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    for (size_t i = 0; i < c.size(); ++i) {
      f.NodeIdx(static_cast<long long>(i)) = Node(c[i], o.part);
      if (o.type == kTypeGouraudPoly) {
        f.XMap(static_cast<long long>(i)) = colours[i];
      } else if (ymaps) {
        // With fit, the face's own box spreads over the whole material, as for the star. Otherwise
        // ext_ is the common range, so neighbours projected the same way meet at the same texel
        // and the camouflage runs on across their edge.
        auto [u, v] = MapOf(c[i], n, o.mat, o.fit ? Extents{lo, hi} : ext_);
        f.XMap(static_cast<long long>(i)) = u;
        f.YMap(static_cast<long long>(i)) = v;
      }
    }
    if (o.type == kTypeColouredPoly || o.type >= kTypeTexturedPoly) f.Att1 = static_cast<uint8_t>(o.att1);
    if (o.type >= kTypeTexturedPoly) f.Att2 = static_cast<uint8_t>(o.att2);
    return f;
  }

  Face3DZ Line(V3 a, V3 b, int colour) {
    Face3DZ f;
    f.Type = kTypeLine;
    f.NodeCount = 2;
    f.NodeIdx.Redim(2);
    f.NodeIdx(0) = Node(a);
    f.NodeIdx(1) = Node(b);
    f.Att1 = static_cast<uint8_t>(colour);
    return f;
  }

  Face3DZ Hardpoint(V3 at, int code) {
    Face3DZ f;
    f.Type = kTypeHardpoint;
    f.NodeCount = 1;
    f.NodeIdx.Redim(1);
    f.NodeIdx(0) = Node(at);
    f.Att1 = static_cast<uint8_t>(code);
    return f;
  }

  static Face3DZ Null() {
    Face3DZ f;
    f.Type = kTypeNull;
    return f;
  }

  // A new element whose own face is f; its splitting plane is the face's
  // plane, or the given one for faces without area.
  int Element(const Face3DZ& f, V3 planeNormal = {0, 0, 1}) {
    Element3DZ e;
    e.Faces.PushBack(f);
    e.FaceCount = 1;
    elements_.push_back(e);
    std::vector<V3> corners = CornersOf(f);
    V3 centre;
    for (const V3& p : corners) centre = centre + p * (1.0 / static_cast<double>(corners.size()));
    V3 n = planeNormal;
    if (corners.size() >= 3) {
      // the stored order runs clockwise from outside
      n = NewellNormal(corners) * -1.0;
    }
    double len = Length(n);
    // Corners that fall together or in a line leave no direction to scale; pointing up stands in.
    if (len < 1e-9) n = {0, 0, 1}, len = 1;
    n = n * (1.0 / len);
    Plane3DZ p;
    // A unit normal is stored with 16384 for 1.0, so (0.6, 0, 0.8) becomes about 9830, 0 and
    // 13107.
    p.NX = ToInt16(n.x * 16384);
    p.NY = ToInt16(n.y * 16384);
    p.NZ = ToInt16(n.z * 16384);
    V3 on = corners.empty() ? V3{} : corners[0];
    // Uses the stored integers, not the exact normal, so that the first corner lies exactly on the
    // plane: NZ = 16384 through z = 9 gives D = 147456.
    p.D = ToInt32(p.NX * std::round(on.x) + p.NY * std::round(on.y) + p.NZ * std::round(on.z));
    planes_.push_back(p);
    centres_.push_back(centre);
    return static_cast<int>(elements_.size()) - 1;
  }

  // The added face shares the element's plane and its place in the tree, so it should lie on or
  // close to the first face. at() throws when the element number is unknown.
  void Piggyback(int element, const Face3DZ& f) {
    Element3DZ& e = elements_.at(static_cast<size_t>(element));
    e.Faces.PushBack(f);
    e.FaceCount = static_cast<int16_t>(e.FaceCount + 1);
  }

  Model3DZ Build() {
    Model3DZ m;
    // The part count includes the blank part appended below, while the node and element counts
    // leave out their spare entries.
    header_.NumParts = static_cast<int16_t>(parts_.size() + 1);
    header_.NumNodes = static_cast<int16_t>(nodes_.size());
    header_.NumElements = static_cast<int16_t>(elements_.size());
    double radius = 0;
    for (const V3& p : world_) radius = std::max(radius, Length(p));
    header_.Radius = ToInt16(std::ceil(radius));
    m.Header = header_;
    for (const Part3DZ& p : parts_) m.Parts.PushBack(p);
    m.Parts.PushBack(Part3DZ{});
    for (const Node3DZ& n : nodes_) m.Nodes.PushBack(n);
    m.Nodes.PushBack(Node3DZ{});

    std::vector<RSLink> links(elements_.size(), RSLink{kNoLink, kNoLink});
    std::vector<int> all(elements_.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    m.RSRoot = RSLink{static_cast<uint8_t>(Tree(all, links)), kNoLink};

    // One pass more than there are elements: the last one appends a blank entry to each list.
    for (size_t i = 0; i <= elements_.size(); ++i) {
      bool real = i < elements_.size();
      m.Planes.PushBack(real ? planes_[i] : Plane3DZ{});
      m.RSLinks.PushBack(real ? links[i] : RSLink{});
      m.ElemOffset.PushBack(0);
      Element3DZ e = real ? elements_[i] : Element3DZ{};
      if (real) {
        for (int f = 0; f < e.FaceCount; ++f) {
          Face3DZ& face = e.Faces(f);
          face.ID = MakeFaceID(static_cast<int>(i), f);
          // Next holds the first byte of the face after this one, or 255 when the element ends
          // here.
          face.Next = f + 1 < e.FaceCount ? FirstByte(e.Faces(f + 1)) : 255;
          TakePlacement(m, face);
        }
        e.Faces.PushBack(Face3DZ{});
      }
      m.Elements.PushBack(e);
    }
    return m;
  }

 private:
  // A face with an action starts with that code and a face without one starts with its type, so an
  // action of 0 has no byte of its own.
  static uint8_t FirstByte(const Face3DZ& f) { return f.Action != 0 ? f.Action : f.Type; }

  void TakePlacement(Model3DZ& m, const Face3DZ& f) const {
    if (f.Type != kTypeHardpoint) return;
    // Maps six hardpoint codes to slots 1 to 6. Other codes, such as the 30 of the gun positions,
    // place nothing, and if a code occurs twice the later face wins.
    static const std::map<int, int> slots{{25, 1}, {26, 2}, {27, 3}, {28, 4}, {29, 5}, {10, 6}};
    auto it = slots.find(f.Att1);
    if (it != slots.end()) m.SpecialPts(it->second) = nodes_.at(f.NodeIdx(0));
  }

  V3 WorldOf(const Node3DZ& n) const {
    V3 p{static_cast<double>(n.X), static_cast<double>(n.Y), static_cast<double>(n.Z)};
    if (n.B != 0) {
      const Part3DZ& part = parts_.at(static_cast<size_t>(n.B - 1));
      p = p + V3{static_cast<double>(part.X), static_cast<double>(part.Y), static_cast<double>(part.Z)};
    }
    return p;
  }

  std::vector<V3> CornersOf(const Face3DZ& f) const {
    std::vector<V3> c;
    for (int i = 0; i < f.NodeCount; ++i) c.push_back(world_.at(f.NodeIdx(i)));
    return c;
  }

  // Projects the point along the normal's largest axis, so the face is seen as broadly as
  // possible: wings by x and y, fuselage sides by x and z. For the star, columns 128 to 191 shrink
  // to 130 to 189, so a point halfway along gets 159.5, rounded to 160.
  std::pair<uint8_t, uint8_t> MapOf(V3 p, V3 n, Mat mat, const Extents& e) const {
    Rect r = RectOf(mat);
    double ax = std::abs(n.x), ay = std::abs(n.y), az = std::abs(n.z);
    double a, b, alo, ahi, blo, bhi;
    if (az >= ax && az >= ay) {
      a = p.x, alo = e.lo.x, ahi = e.hi.x, b = p.y, blo = e.lo.y, bhi = e.hi.y;
    } else if (ay >= ax) {
      a = p.x, alo = e.lo.x, ahi = e.hi.x, b = p.z, blo = e.lo.z, bhi = e.hi.z;
    } else {
      a = p.y, alo = e.lo.y, ahi = e.hi.y, b = p.z, blo = e.lo.z, bhi = e.hi.z;
    }
    // A box without extent in this direction would divide by zero, so the middle of the material
    // is taken; points outside the box are held at its edge.
    auto unit = [](double v, double lo, double hi) { return hi - lo < 1e-9 ? 0.5 : std::clamp((v - lo) / (hi - lo), 0.0, 1.0); };
    // two texels of margin keep the linear filter from reaching the neighbours
    double u0 = r.u0 + 2, u1 = r.u1 - 2, v0 = r.v0 + 2, v1 = r.v1 - 2;
    double u = u0 + unit(a, alo, ahi) * (u1 - u0);
    // Turned over because row 0 is at the top: the highest point of the box gets row v0.
    double v = v0 + (1.0 - unit(b, blo, bhi)) * (v1 - v0);
    return {static_cast<uint8_t>(std::lround(u)), static_cast<uint8_t>(std::lround(v))};
  }

  double Side(int splitter, V3 p) const {
    const Plane3DZ& pl = planes_[static_cast<size_t>(splitter)];
    return pl.NX * p.x + pl.NY * p.y + pl.NZ * p.z - pl.D;
  }

  // The rendering-sequence tree: each element splits the others by the side
  // of its plane their centres lie on; Front holds the positive side, the one
  // drawn last when the eye is there.
  int Tree(const std::vector<int>& set, std::vector<RSLink>& links) const {
    if (set.empty()) return kNoLink;
    int best = set[0];
    size_t bestScore = SIZE_MAX;
    for (int cand : set) {
      // Picks the splitter that divides the rest most evenly, which keeps the tree shallow: 4
      // against 3 scores 1, 7 against 0 scores 7. The first candidate wins a tie, so the result is
      // repeatable. A centre exactly on the plane counts as back.
      size_t front = 0, back = 0;
      for (int other : set)
        if (other != cand) (Side(cand, centres_[static_cast<size_t>(other)]) > 0 ? front : back)++;
      size_t score = front > back ? front - back : back - front;
      if (score < bestScore) bestScore = score, best = cand;
    }
    std::vector<int> front, back;
    for (int other : set)
      if (other != best) (Side(best, centres_[static_cast<size_t>(other)]) > 0 ? front : back).push_back(other);
    // Elements are sorted by centre and never cut. A link is one byte, so element numbers must fit
    // it without meeting kNoLink.
    links[static_cast<size_t>(best)].Front = static_cast<uint8_t>(Tree(front, links));
    links[static_cast<size_t>(best)].Back = static_cast<uint8_t>(Tree(back, links));
    return best;
  }

  Extents ext_;
  Header3DZ header_;
  std::vector<Part3DZ> parts_;
  std::vector<V3> pivots_;
  std::vector<Node3DZ> nodes_;
  // Same index as nodes_: the node's position with its part's pivot added back.
  std::vector<V3> world_;
  std::map<std::tuple<int16_t, int16_t, int16_t, int16_t>, uint8_t> index_;
  std::vector<Element3DZ> elements_;
  std::vector<Plane3DZ> planes_;
  std::vector<V3> centres_;
};

// ---- the aircraft ----
//
// One unit is 0.0448 m: span 252 units (11.3 m), length about 220 units
// (9.8 m) from the spinner tip at x = 112 to the rudder at x = -112.

constexpr const char* kTexture = "P51D.TPC";
const Extents kAircraft{{-112, -126, -48}, {112, 126, 38}};

// Action codes and the display states they follow.
constexpr int kActTailGear = 145, kActPilot = 146, kActLeftWing = 148, kActRightWing = 149, kActLeftGear = 151,
              kActRightGear = 152;
// Flags count per action, so the same number means different things: 0 is gear up, but pilot alive
// and wing intact.
constexpr int kGearDown = 1, kGearUp = 0, kPilotAlive = 0, kPilotDead = 1, kWingIntact = 0, kWingDamaged = 1;

// w is half the width; zb and zt are the lowest and highest z of the ellipse at this x.
struct Station {
  double x, w, zb, zt;
};
// Fuselage cross-sections from the nose ring to the tail.
const std::array<Station, 9> kStations{{{92, 8, -7, 9},
                                        {75, 10, -10, 10},
                                        {45, 11, -12, 11},
                                        {20, 11, -14, 11},
                                        {0, 11, -14, 11},
                                        {-30, 9, -12, 10},
                                        {-60, 7, -9, 8},
                                        {-90, 4, -5, 7},
                                        {-106, 1.5, -2, 6}}};
constexpr int kSides = 8;

V3 FuselagePoint(int s, int k) {
  // Starting at 22.5 degrees puts a flat face, not an edge, at the top, bottom and sides. Side k
  // runs from corner k to k + 1, so side 1 is on top, 3 on the right, 5 below and 7 on the left.
  // Ring 0 has z from -7 to 9, centre 1, which is the height of the propeller hardpoint.
  const Station& st = kStations[static_cast<size_t>(s)];
  double th = (22.5 + 45.0 * k) * kPi / 180.0;
  double zc = (st.zt + st.zb) / 2, h = (st.zt - st.zb) / 2;
  return {st.x, st.w * std::cos(th), zc + h * std::sin(th)};
}

// Wing geometry along the span y (>= 9, the root inside the fuselage).
double WingLE(double y) { return 30 - (y - 9) * (18.0 / 117.0); }
// 117 is the distance from the root at y = 9 to the tip at 126. The leading edge goes from x = 30
// to 12 and the trailing edge from -25 to -12, so the chord shrinks from 55 to 24.
double WingTE(double y) { return -25 + (y - 9) * (13.0 / 117.0); }
double WingZ(double y) { return -9 + 0.07 * (y - 9); }
double WingT(double y) { return 4 - (y - 9) * (2.8 / 117.0); }

struct WingSection {
  V3 le, top, te, bottom;
};
WingSection SectionAt(double y) {
  // The thickest point lies 35 percent of the chord behind the leading edge, and the underside
  // bulges only 0.6 as far as the top. At y = 9 that gives crest x = 10.75, top z = -5 and bottom
  // z = -11.4.
  double le = WingLE(y), te = WingTE(y), z = WingZ(y), t = WingT(y), crest = le - 0.35 * (le - te);
  return {{le, y, z}, {crest, y, z + t}, {te, y, z}, {crest, y, z - 0.6 * t}};
}
WingSection Mirror(const WingSection& s) { return {MirrorY(s.le), MirrorY(s.top), MirrorY(s.te), MirrorY(s.bottom)}; }

// A point on the quadrilateral a b c d (a-b and d-c the two long edges), lifted along n.
V3 OnQuad(V3 a, V3 b, V3 c, V3 d, double s, double t, V3 n, double lift) {
  V3 p = Lerp(Lerp(a, b, s), Lerp(d, c, s), t);
  return p + n * lift;
}

PolyOpts Opts(Mat mat, int type = kTypeTexturedPoly, int action = 0, int flag = 0, int part = 0, bool fit = false) {
  PolyOpts o;
  o.mat = mat;
  o.type = type;
  o.action = action;
  o.flag = flag;
  o.part = part;
  o.fit = fit;
  return o;
}

// The four surfaces between two sections of a wing panel.
struct PanelElements {
  int topFront, topRear, bottomFront, bottomRear;
};
// The outward hints have no y part, so the same ones serve the left wing and its mirror image;
// Poly sorts out the winding, which the mirroring reverses.
PanelElements WingPanel(PartFileBuilder& b, const WingSection& a, const WingSection& c, int action, int flag,
                        Mat underside) {
  PanelElements e{};
  e.topFront = b.Element(b.Poly({a.le, a.top, c.top, c.le}, {0.4, 0, 1}, Opts(Mat::Camo, 5, action, flag)));
  e.topRear = b.Element(b.Poly({a.top, a.te, c.te, c.top}, {-0.1, 0, 1}, Opts(Mat::Camo, 5, action, flag)));
  e.bottomFront = b.Element(b.Poly({a.le, a.bottom, c.bottom, c.le}, {0.4, 0, -1}, Opts(underside, 5, action, flag)));
  e.bottomRear = b.Element(b.Poly({a.bottom, a.te, c.te, c.bottom}, {-0.1, 0, -1}, Opts(underside, 5, action, flag)));
  return e;
}

void Wing(PartFileBuilder& b, double side, int aileronPart) {
  auto S = [&](double y) { return side > 0 ? SectionAt(y) : Mirror(SectionAt(y)); };
  int wingAction = side > 0 ? kActLeftWing : kActRightWing;
  V3 out{0, side, 0};
  // The panel from 9 to 55 carries no action and belongs to both states; from 55 to 126 the intact
  // faces and their shorter damaged versions up to 85 share the wing's action code.
  WingSection root = S(9), mid = S(55), broken = S(85), tip = S(126);

  WingPanel(b, root, mid, 0, 0, Mat::Grey);
  PanelElements outer = WingPanel(b, mid, tip, wingAction, kWingIntact, Mat::Grey);
  int tipCap = b.Element(b.Poly({tip.le, tip.top, tip.te, tip.bottom}, out, Opts(Mat::Camo, 5, wingAction, kWingIntact)));

  // The damaged wing ends in a torn edge at y = 85; its surfaces ride on the
  // intact ones, and the state decides which of the two is drawn.
  auto dmg = [&](std::vector<V3> c, V3 o, Mat m) { return b.Poly(c, o, Opts(m, 5, wingAction, kWingDamaged)); };
  b.Piggyback(outer.topFront, dmg({mid.le, mid.top, broken.top, broken.le}, {0.4, 0, 1}, Mat::Camo));
  b.Piggyback(outer.topRear, dmg({mid.top, mid.te, broken.te, broken.top}, {-0.1, 0, 1}, Mat::Camo));
  b.Piggyback(outer.bottomFront, dmg({mid.le, mid.bottom, broken.bottom, broken.le}, {0.4, 0, -1}, Mat::Grey));
  b.Piggyback(outer.bottomRear, dmg({mid.bottom, mid.te, broken.te, broken.bottom}, {-0.1, 0, -1}, Mat::Grey));
  // Moves one midpoint of the broken edge 6 units out and the other 4 units in, to y = 91 and 81
  // on the left wing, so the edge looks jagged.
  V3 tear1 = Lerp(broken.top, broken.te, 0.5) + V3{0, side * 6, 0};
  V3 tear2 = Lerp(broken.le, broken.top, 0.5) + V3{0, side * -4, 0};
  b.Piggyback(tipCap, dmg({broken.le, tear2, broken.top, tear1, broken.te, broken.bottom}, out, Mat::DarkMetal));

  // Insignia above the left wing and below the right one, raised one unit
  // off the skin so that the depth test keeps them in front.
  if (side > 0) {
    V3 n{0.05, 0, 1};
    // The shares 0.47 and 0.67 of the way from y = 55 to 126 put the star between about 88 and
    // 103, beyond the torn edge at 85, so it carries the intact flag and goes with the lost wing.
    std::vector<V3> star{OnQuad(mid.top, tip.top, tip.te, mid.te, 0.47, 0.05, n, 1),
                         OnQuad(mid.top, tip.top, tip.te, mid.te, 0.67, 0.05, n, 1),
                         OnQuad(mid.top, tip.top, tip.te, mid.te, 0.67, 0.95, n, 1),
                         OnQuad(mid.top, tip.top, tip.te, mid.te, 0.47, 0.95, n, 1)};
    b.Piggyback(outer.topRear, b.Poly(star, {0, 0, 1}, Opts(Mat::Star, 5, wingAction, kWingIntact, 0, true)));
  } else {
    V3 n{0.05, 0, -1};
    std::vector<V3> star{OnQuad(mid.bottom, tip.bottom, tip.te, mid.te, 0.47, 0.05, n, 1),
                         OnQuad(mid.bottom, tip.bottom, tip.te, mid.te, 0.67, 0.05, n, 1),
                         OnQuad(mid.bottom, tip.bottom, tip.te, mid.te, 0.67, 0.95, n, 1),
                         OnQuad(mid.bottom, tip.bottom, tip.te, mid.te, 0.47, 0.95, n, 1)};
    b.Piggyback(outer.bottomRear, b.Poly(star, {0, 0, -1}, Opts(Mat::Star, 5, wingAction, kWingIntact, 0, true)));
  }

  // Gun positions in the leading edge: hardpoints of a code that places nothing.
  b.Piggyback(outer.topFront, b.Hardpoint(S(70).le + V3{1, 0, 0}, 30));

  // The aileron, hinged at the trailing edge of the outer panel.
  V3 ha = S(70).te, hb = S(118).te;
  // The hinge line from y = 70 to 118 stays on the wing and the plate reaches 7 units back.
  // BuildMain puts the part's pivot in the middle of this same line, so the two stations have to
  // change together.
  V3 ta = ha + V3{-7, 0, 0}, tb = hb + V3{-7, 0, 0};
  b.Element(b.Poly({ha, ta, tb, hb}, {0, 0, 1}, Opts(Mat::Camo, 5, wingAction, kWingIntact, aileronPart)));
  b.Element(b.Poly({ha, ta, tb, hb}, {0, 0, -1}, Opts(Mat::Grey, 5, wingAction, kWingIntact, aileronPart)));
}

// A short cylinder along y with the given number of sides: the two faces and the tread.
void WheelY(PartFileBuilder& b, V3 centre, double r, double width, int sides, int part, int action, bool tread) {
  // Both rings use the same corner number for the same angle, which lets the tread join out[k],
  // out[n], in[n] and in[k]. The faces carry kGearDown, so the action passed in has to be one that
  // follows the gear.
  std::vector<V3> in, out;
  for (int k = 0; k < sides; ++k) {
    double a = 2 * kPi * k / sides;
    V3 p{r * std::cos(a), 0, r * std::sin(a)};
    out.push_back(centre + p + V3{0, width / 2, 0});
    in.push_back(centre + p + V3{0, -width / 2, 0});
  }
  b.Element(b.Poly(out, {0, 1, 0}, Opts(Mat::Wheel, 5, action, kGearDown, part, true)));
  b.Element(b.Poly(in, {0, -1, 0}, Opts(Mat::Wheel, 5, action, kGearDown, part, true)));
  if (!tread) return;
  for (int k = 0; k < sides; ++k) {
    int n = (k + 1) % sides;
    double a = 2 * kPi * (k + 0.5) / sides;
    b.Element(b.Poly({out[k], out[n], in[n], in[k]}, {std::cos(a), 0, std::sin(a)}, Opts(Mat::Black, 5, action, kGearDown, part, true)));
  }
}

void MainGear(PartFileBuilder& b, double side, int part) {
  int action = side > 0 ? kActLeftGear : kActRightGear;
  double y = 40 * side;
  // The same point BuildMain gives as the pivot: the underside of the wing at y = 40, z about
  // -8.8. Changing one without the other would let the leg swing about a point off its root.
  V3 top{10, y, WingZ(40) - 0.6 * WingT(40)};
  V3 wheel{14, 44 * side, -40};
  // the leg, seen from both sides
  std::vector<V3> leg{top + V3{2, 0, 0}, top + V3{-2, 0, 0}, wheel + V3{-1.5, -4 * side, 6}, wheel + V3{1.5, -4 * side, 6}};
  b.Element(b.Poly(leg, {0, 1, 0}, Opts(Mat::Metal, 5, action, kGearDown, part, true)));
  b.Element(b.Poly(leg, {0, -1, 0}, Opts(Mat::Metal, 5, action, kGearDown, part, true)));
  WheelY(b, wheel, 7.5, 4, 6, part, action, true);
  // with the gear up a door closes the wheel well
  double wz = WingZ(40) - 0.6 * WingT(40) - 1;
  b.Element(b.Poly({{22, 30 * side, wz}, {4, 30 * side, wz}, {4, 50 * side, wz + 1.4}, {22, 50 * side, wz + 1.4}},
                   {0, 0, -1}, Opts(Mat::Grey, 5, action, kGearUp, 0, true)));
}

Model3DZ BuildMain() {
  PartFileBuilder b(kTexture, kAircraft);
  int leftAileron = b.AddPart(1, 0, Lerp(SectionAt(70).te, SectionAt(118).te, 0.5));
  int rightAileron = b.AddPart(1, 1, MirrorY(Lerp(SectionAt(70).te, SectionAt(118).te, 0.5)));
  int rudder = b.AddPart(0, 0, {-104, 0, 20});
  int elevator = b.AddPart(1, 2, {-100, 0, 2});
  int leftGear = b.AddPart(2, 1, {10, 40, WingZ(40) - 0.6 * WingT(40)});
  int rightGear = b.AddPart(2, 2, {10, -40, WingZ(40) - 0.6 * WingT(40)});

  // Fuselage: eight-sided sections lofted from the nose ring to the tail.
  std::vector<int> sideBand;  // the elements of the side faces, by band, for the decals
  for (int s = 0; s + 1 < static_cast<int>(kStations.size()); ++s) {
    for (int k = 0; k < kSides; ++k) {
      int n = (k + 1) % kSides;
      double mid = (45.0 + 45.0 * k) * kPi / 180.0;
      V3 outward{0, std::cos(mid), std::sin(mid)};
      // True for sides 4 to 6, which look downwards, with sines of about -0.71 and -1; the
      // vertical sides 3 and 7 have a sine near 0.
      Mat mat = std::sin(mid) < -0.2 ? Mat::Grey : Mat::Camo;
      bool fit = false;
      if (s == 0) mat = Mat::Yellow, fit = true;   // the nose band
      if (s == 6) mat = Mat::Stripes, fit = true;  // recognition stripes round the rear fuselage
      int e = b.Element(b.Poly({FuselagePoint(s, k), FuselagePoint(s, n), FuselagePoint(s + 1, n), FuselagePoint(s + 1, k)},
                               outward, Opts(mat, 5, 0, 0, 0, fit)));
      // Side 3 comes before side 7 in each band, giving the order right, left that sideFace counts
      // on: band 1, left is index 3.
      if (k == 3 || k == 7) sideBand.push_back(e);
    }
  }
  std::vector<V3> nose, tail;
  for (int k = 0; k < kSides; ++k) nose.push_back(FuselagePoint(0, k)), tail.push_back(FuselagePoint(8, k));
  int noseCap = b.Element(b.Poly(nose, {1, 0, 0}, Opts(Mat::DarkMetal, 5, 0, 0, 0, true)));
  b.Element(b.Poly(tail, {-1, 0, 0}, Opts(Mat::Camo)));
  // the propeller file hangs on this point
  b.Piggyback(noseCap, b.Hardpoint({92, 0, 1}, 25));

  // Exhaust stacks on both sides of the nose (band 1, x 75..45) and stars on
  // the rear fuselage (band 5, x -30..-60). sideBand holds per band the right
  // (-y) side face, then the left one.
  auto sideFace = [&](int band, int side) { return sideBand[static_cast<size_t>(2 * band + (side > 0 ? 1 : 0))]; };
  for (int side : {1, -1}) {
    double y = side * 11.5;
    PolyOpts ex = Opts(Mat::Black, kTypeColouredPoly);
    ex.att1 = 8;
    b.Piggyback(sideFace(1, side),
                b.Poly({{70, y * 0.95, 2}, {52, y, 2}, {52, y, 5}, {70, y * 0.95, 5}}, {0, double(side), 0}, ex));
    double ys = side * 9.6;
    b.Piggyback(sideFace(5, side), b.Poly({{-36, ys, -6}, {-54, ys * 0.87, -5}, {-54, ys * 0.87, 6}, {-36, ys, 6}},
                                          {0, double(side), 0}, Opts(Mat::Star, 5, 0, 0, 0, true)));
  }

  Wing(b, 1, leftAileron);
  Wing(b, -1, rightAileron);

  // Tailplane and elevator: thin plates seen from above and below.
  for (double side : {1.0, -1.0}) {
    std::vector<V3> stab{{-78, 3 * side, 2}, {-90, 44 * side, 2.5}, {-100, 44 * side, 2.5}, {-100, 3 * side, 2}};
    b.Element(b.Poly(stab, {0, 0, 1}, Opts(Mat::Camo)));
    b.Element(b.Poly(stab, {0, 0, -1}, Opts(Mat::Grey)));
  }
  std::vector<V3> elev{{-100, 43, 2.5}, {-100, -43, 2.5}, {-109, -40, 2.5}, {-109, 40, 2.5}};
  b.Element(b.Poly(elev, {0, 0, 1}, Opts(Mat::Camo, 5, 0, 0, elevator)));
  b.Element(b.Poly(elev, {0, 0, -1}, Opts(Mat::Grey, 5, 0, 0, elevator)));

  // Fin and rudder.
  for (double side : {1.0, -1.0}) {
    std::vector<V3> fin{{-75, 1.2 * side, 7}, {-93, 1.2 * side, 36}, {-104, 0.8 * side, 36}, {-104, 0.8 * side, 6}};
    b.Element(b.Poly(fin, {0, side, 0}, Opts(Mat::Camo)));
  }
  std::vector<V3> rud{{-104, 0, 36}, {-104, 0, 3}, {-112, 0, 6}, {-111, 0, 34}};
  b.Element(b.Poly(rud, {0, 1, 0}, Opts(Mat::Camo, 5, 0, 0, rudder)));
  b.Element(b.Poly(rud, {0, -1, 0}, Opts(Mat::Camo, 5, 0, 0, rudder)));
  // Two corners make no plane, so the sideways normal is passed in.
  b.Element(b.Line({-24, 0, 9}, {-93, 0, 36}, 0), {0, 1, 0});  // the aerial wire

  // Bubble canopy: transparent panes over four sections; the pilot's picture
  // rides on the middle side panes, alive or slumped.
  struct Cs { double x, wb, wt, zt; };
  // Half width at the sill, half width at the roof and roof height for each section; cp numbers
  // the corners from the left sill at z = 7 over the roof to the right sill.
  const std::array<Cs, 4> cs{{{14, 6.5, 4, 9}, {4, 6.5, 4, 20}, {-12, 6.5, 4, 20}, {-24, 5, 2, 9}}};
  auto cp = [&](int s, int corner) {
    const Cs& c = cs[static_cast<size_t>(s)];
    switch (corner) {
      case 0: return V3{c.x, c.wb, 7};
      case 1: return V3{c.x, c.wt, c.zt};
      case 2: return V3{c.x, -c.wt, c.zt};
      default: return V3{c.x, -c.wb, 7};
    }
  };
  for (int s = 0; s < 3; ++s) {
    int left = b.Element(b.Poly({cp(s, 0), cp(s, 1), cp(s + 1, 1), cp(s + 1, 0)}, {0, 1, 0.4}, Opts(Mat::Glass, kTypeTransparentPoly, 0, 0, 0, true)));
    b.Element(b.Poly({cp(s, 1), cp(s, 2), cp(s + 1, 2), cp(s + 1, 1)}, {0.1, 0, 1}, Opts(Mat::Glass, kTypeTransparentPoly, 0, 0, 0, true)));
    int right = b.Element(b.Poly({cp(s, 2), cp(s, 3), cp(s + 1, 3), cp(s + 1, 2)}, {0, -1, 0.4}, Opts(Mat::Glass, kTypeTransparentPoly, 0, 0, 0, true)));
    if (s == 1) {
      // The pictures take exactly the corners of the glass pane, so they add no nodes, and riding
      // on that pane they need no place of their own in the tree. Both pilots are stored; the flag
      // tells them apart.
      for (auto [e, c] : {std::pair{left, std::vector<V3>{cp(1, 0), cp(1, 1), cp(2, 1), cp(2, 0)}},
                          std::pair{right, std::vector<V3>{cp(1, 2), cp(1, 3), cp(2, 3), cp(2, 2)}}}) {
        V3 o = e == left ? V3{0, 1, 0.4} : V3{0, -1, 0.4};
        b.Piggyback(e, b.Poly(c, o, Opts(Mat::PilotAlive, kTypeTransparentPoly, kActPilot, kPilotAlive, 0, true)));
        b.Piggyback(e, b.Poly(c, o, Opts(Mat::PilotDead, kTypeTransparentPoly, kActPilot, kPilotDead, 0, true)));
      }
    }
  }
  b.Element(b.Poly({cp(0, 0), cp(0, 1), cp(0, 2), cp(0, 3)}, {1, 0, 0.3}, Opts(Mat::Glass, kTypeTransparentPoly, 0, 0, 0, true)));
  b.Element(b.Poly({cp(3, 0), cp(3, 1), cp(3, 2), cp(3, 3)}, {-1, 0, 0.3}, Opts(Mat::Camo)));

  // Radiator scoop under the fuselage; its intake is shaded corner by corner.
  V3 i0{-2, 6, -13}, i1{-2, -6, -13}, i2{-2, -6, -21}, i3{-2, 6, -21};
  V3 r0{-42, 5, -11}, r1{-42, -5, -11}, r2{-42, -5, -16}, r3{-42, 5, -16};
  PolyOpts intake = Opts(Mat::Black, kTypeGouraudPoly);
  // Colours follow the corners as listed, i0 to i3: 12 for the upper two and 4 for the lower two.
  intake.colours = {12, 12, 4, 4};
  b.Element(b.Poly({i0, i1, i2, i3}, {1, 0, 0}, intake));
  b.Element(b.Poly({i0, i3, r3, r0}, {0, 1, 0}, Opts(Mat::Grey)));
  b.Element(b.Poly({i1, r1, r2, i2}, {0, -1, 0}, Opts(Mat::Grey)));
  b.Element(b.Poly({i3, i2, r2, r3}, {0, 0, -1}, Opts(Mat::Grey)));
  PolyOpts exit = Opts(Mat::Black, kTypeColouredPoly);
  exit.att1 = 8;
  b.Element(b.Poly({r0, r1, r2, r3}, {-1, 0, 0}, exit));
  // the drop tanks file hangs under the wing centre
  b.Element(b.Hardpoint({5, 0, -14}, 26), {0, 0, -1});

  MainGear(b, 1, leftGear);
  MainGear(b, -1, rightGear);
  // Tail wheel, with its doors when the gear is up.
  std::vector<V3> tleg{{-90, 0, -4}, {-93, 0, -4}, {-95, 0, -12}, {-93, 0, -12}};
  b.Element(b.Poly(tleg, {0, 1, 0}, Opts(Mat::Metal, 5, kActTailGear, kGearDown, 0, true)));
  b.Element(b.Poly(tleg, {0, -1, 0}, Opts(Mat::Metal, 5, kActTailGear, kGearDown, 0, true)));
  WheelY(b, {-94, 0, -13}, 3, 2, 6, 0, kActTailGear, false);
  b.Element(b.Poly({{-86, 3, -5}, {-86, -3, -5}, {-98, -2, -4}, {-98, 2, -4}}, {0, 0, -1}, Opts(Mat::Grey, 5, kActTailGear, kGearUp, 0, true)));

  // An element left empty: the end byte alone.
  b.Element(PartFileBuilder::Null());
  return b.Build();
}

Model3DZ BuildProp() {
  // Drawn at the nose hardpoint; everything turns with the one moving part about the roll axis.
  PartFileBuilder b(kTexture, {{-2, -40, -40}, {20, 40, 40}});
  // With the pivot at the origin the part shifts no coordinates, but the faces still need its
  // number in order to turn.
  int prop = b.AddPart(2, 0, {0, 0, 0});
  const int n = 8;
  std::vector<V3> ring;
  for (int k = 0; k < n; ++k) {
    double a = 2 * kPi * k / n;
    ring.push_back({0, 8 * std::cos(a), 8 * std::sin(a)});
  }
  V3 tipPoint{20, 0, 0};
  for (int k = 0; k < n; ++k) {
    double a = 2 * kPi * (k + 0.5) / n;
    b.Element(b.Poly({ring[k], ring[(k + 1) % n], tipPoint}, {0.4, std::cos(a), std::sin(a)}, Opts(Mat::Yellow, 5, 0, 0, prop, true)));
  }
  b.Element(b.Poly(ring, {-1, 0, 0}, Opts(Mat::DarkMetal, 5, 0, 0, prop, true)));
  for (int blade = 0; blade < 4; ++blade) {
    double a = kPi / 4 + blade * kPi / 2;
    V3 r{0, std::cos(a), std::sin(a)}, t{0, -std::sin(a), std::cos(a)};  // along and across the blade
    // Side is 1 or -1 for the two long edges; shifting them 0.8 forward and back gives the blade
    // its pitch. The roots at radius 6 lie within the spinner's radius of 8.
    auto at = [&](double radius, double chord, double side) { return r * radius + t * (chord * side) + V3{side * 0.8, 0, 0}; };
    std::vector<V3> main{at(6, 3, 1), at(6, 3, -1), at(34, 2, -1), at(34, 2, 1)};
    std::vector<V3> tipq{at(34, 2, 1), at(34, 2, -1), at(38, 1.4, -1), at(38, 1.4, 1)};
    b.Element(b.Poly(main, {1, 0, 0}, Opts(Mat::Black, 5, 0, 0, prop, true)));
    b.Element(b.Poly(main, {-1, 0, 0}, Opts(Mat::Black, 5, 0, 0, prop, true)));
    b.Element(b.Poly(tipq, {1, 0, 0}, Opts(Mat::Yellow, 5, 0, 0, prop, true)));
    b.Element(b.Poly(tipq, {-1, 0, 0}, Opts(Mat::Yellow, 5, 0, 0, prop, true)));
  }
  return b.Build();
}

Model3DZ BuildTanks() {
  // Drawn at the hardpoint under the wing centre (x 5, z -14).
  PartFileBuilder b(kTexture, {{-22, -55, -5}, {18, 55, 7}});
  const int n = 6;
  for (double side : {1.0, -1.0}) {
    V3 c{0, 50 * side, 0};
    std::vector<V3> front, rear;
    for (int k = 0; k < n; ++k) {
      double a = 2 * kPi * k / n;
      V3 p{0, 4 * std::cos(a), 4 * std::sin(a)};
      front.push_back(c + p + V3{10, 0, 0});
      rear.push_back(c + p + V3{-12, 0, 0});
    }
    V3 nose = c + V3{18, 0, 0}, tail = c + V3{-22, 0, 0};
    for (int k = 0; k < n; ++k) {
      int m = (k + 1) % n;
      double a = 2 * kPi * (k + 0.5) / n;
      V3 o{0, std::cos(a), std::sin(a)};
      b.Element(b.Poly({front[k], front[m], rear[m], rear[k]}, o, Opts(Mat::Metal, 5, 0, 0, 0, true)));
      b.Element(b.Poly({front[k], front[m], nose}, o + V3{1, 0, 0}, Opts(Mat::Metal, 5, 0, 0, 0, true)));
      b.Element(b.Poly({rear[k], rear[m], tail}, o + V3{-1, 0, 0}, Opts(Mat::Metal, 5, 0, 0, 0, true)));
    }
    // The upper edge at 7 comes to z = -7 in the aircraft, above the wing's underside of about
    // -7.9 at the crest for y = 50, so the pylon ends inside the wing.
    std::vector<V3> pylon{c + V3{6, 0, 3.5}, c + V3{-8, 0, 3.5}, c + V3{-8, 0, 7}, c + V3{8, 0, 7}};
    b.Element(b.Poly(pylon, {0, 1, 0}, Opts(Mat::Grey, 5, 0, 0, 0, true)));
    b.Element(b.Poly(pylon, {0, -1, 0}, Opts(Mat::Grey, 5, 0, 0, 0, true)));
  }
  return b.Build();
}

}  // namespace

SampleAircraft MakeSampleAircraft() {
  SampleAircraft s;
  s.main = BuildMain();
  s.prop = BuildProp();
  s.tanks = BuildTanks();
  s.texture = MakeTexture();
  return s;
}

bool WriteSampleAircraft(const std::string& folder) {
  FixtureWriter out(folder);
  const SampleAircraft s = MakeSampleAircraft();
  // The letter before the extension names the file's slot: F for the main file, A for hardpoint
  // code 25 and B for code 26.
  out.Save(s.main, "P51DF.3DZ");
  out.Save(s.prop, "P51DA.3DZ");
  out.Save(s.tanks, "P51DB.3DZ");
  out.SavePcx24("P51D.PCX", kSampleTextureSize, kSampleTextureSize, s.texture);
  return out.Ok();
}

}  // namespace wv
