#include "edit_test_support.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/failure.h"
#include "base/files.h"
#include "base/numeric.h"
#include "model/app_globals.h"
#include "model/mod_3dz_io.h"
#include "model/record_check.h"

namespace wv::test {

namespace {

// Corners without a stored value read as 0, so a face whose lists are shorter than its corner
// count still has a defined result.
uint8_t EntryOr0(const CornerList& list, int i) { return i >= 0 && i <= list.UBound() ? list(i) : 0; }

// The list has one entry beyond the last corner, the same shape FirstOf makes; comparing faces
// depends on both agreeing. Entries that values does not reach keep their default.
CornerList ListOf(const std::vector<uint8_t>& values, size_t count) {
  CornerList list(count + 1);
  for (size_t k = 0; k < count && k < values.size(); ++k) list(static_cast<long long>(k)) = values[k];
  return list;
}

CornerList FirstOf(const CornerList& from, int count) {
  CornerList list(static_cast<size_t>(count) + 1);
  for (int k = 0; k < count; ++k) list(k) = EntryOr0(from, k);
  return list;
}

// A face with an action code has that code stored ahead of its type, so the action is what the
// Next field of the face before it holds.
uint8_t FirstByte(const Face3DZ& face) { return face.Action != 0 ? face.Action : face.Type; }

// A written face as the reader makes it again.
Face3DZ StoredFace(const Face3DZ& face) {
  Face3DZ out;
  out.Action = face.Action;
  out.Flag = face.Action != 0 ? face.Flag : 0;
  out.Type = face.Type;
  int n = face.NodeCount;
  // Each type stores its own set of fields, and what is not copied here returns to its default. A
  // line comes back with two corners and a hardpoint with one, whatever NodeCount says. An old
  // Att2 left on a coloured polygon therefore does not count as a difference.
  switch (face.Type) {
    case kTypeLine:
      n = 2;
      out.Att1 = face.Att1;
      break;
    case kTypeHardpoint:
      n = 1;
      out.Att1 = face.Att1;
      break;
    case kTypeColouredPoly: out.Att1 = face.Att1; break;
    case kTypeGouraudPoly: out.XMap = FirstOf(face.XMap, n); break;
    default:
      out.XMap = FirstOf(face.XMap, n);
      out.YMap = FirstOf(face.YMap, n);
      out.Att1 = face.Att1;
      out.Att2 = face.Att2;
      break;
  }
  out.NodeCount = static_cast<uint8_t>(n);
  out.NodeIdx = FirstOf(face.NodeIdx, n);
  return out;
}

// The part slot each placing hardpoint code puts a connected file in.
const std::map<uint8_t, int> kPlacingCodes{{25, 1}, {26, 2}, {27, 3}, {28, 4}, {29, 5}, {10, 6}};

template <class T>
VList<T> FirstEntries(const VList<T>& from, int count, int size) {
  // Count entries are copied into a list of size entries. Callers pass a size one larger than the
  // count, which leaves a default entry at the end; a negative size gives an empty list.
  VList<T> list(static_cast<size_t>(std::max(size, 0)));
  for (int k = 0; k < count && k <= from.UBound(); ++k) list(k) = from(k);
  return list;
}

std::string Describe(const Face3DZ& f) {
  std::ostringstream s;
  // The int{} is needed because a stream prints a uint8_t as a character, not a number.
  s << "{ID " << f.ID << " action " << int{f.Action} << " flag " << int{f.Flag} << " type " << int{f.Type}
    << " count " << int{f.NodeCount} << " nodes";
  for (uint8_t v : f.NodeIdx) s << ' ' << int{v};
  s << " xmap";
  for (uint8_t v : f.XMap) s << ' ' << int{v};
  s << " ymap";
  for (uint8_t v : f.YMap) s << ' ' << int{v};
  s << " att " << int{f.Att1} << ',' << int{f.Att2} << " next " << int{f.Next} << '}';
  return s.str();
}

// The first place where two records differ, for a failure message.
std::string FirstDifference(const Model3DZ& a, const Model3DZ& b) {
  if (!(a.Header == b.Header)) return "the headers differ";
  if (!(a.Parts == b.Parts)) return "the parts differ";
  if (!(a.Planes == b.Planes)) return "the planes differ";
  if (!(a.RSRoot == b.RSRoot)) return "the roots differ";
  if (!(a.RSLinks == b.RSLinks)) return "the links differ";
  if (!(a.Nodes == b.Nodes)) return "the nodes differ";
  if (!(a.ElemOffset == b.ElemOffset)) return "the element offsets differ";
  if (!(a.SpecialPts == b.SpecialPts)) return "the placements differ";
  // Must come before the loop, which indexes both lists by the size of the first.
  if (a.Elements.size() != b.Elements.size()) return "the element lists differ in size";
  for (size_t e = 0; e < a.Elements.size(); ++e) {
    const Element3DZ& x = a.Elements(static_cast<long long>(e));
    const Element3DZ& y = b.Elements(static_cast<long long>(e));
    if (x.FaceCount != y.FaceCount || x.Faces.size() != y.Faces.size())
      return "element " + std::to_string(e) + " has another number of faces";
    for (size_t f = 0; f < x.Faces.size(); ++f)
      if (!(x.Faces(static_cast<long long>(f)) == y.Faces(static_cast<long long>(f))))
        return "element " + std::to_string(e) + " face " + std::to_string(f) + ": " +
               Describe(x.Faces(static_cast<long long>(f))) + " against " + Describe(y.Faces(static_cast<long long>(f)));
  }
  return "the other fields differ";
}

}  // namespace

Face3DZ MakeFace(const FaceFields& fields) {
  Face3DZ f;
  f.Type = fields.type;
  f.Action = fields.action;
  f.Flag = fields.flag;
  f.Att1 = fields.att1;
  f.Att2 = fields.att2;
  size_t n = fields.nodes.size();
  if (fields.type == kTypeLine) n = 2;
  if (fields.type == kTypeHardpoint) n = 1;
  if (fields.type == kTypeNull) n = 0;
  f.NodeCount = static_cast<uint8_t>(n);
  // Returns before the corner lists are made, so they stay unallocated, as in the null face
  // AsReadBack puts in an empty element.
  if (fields.type == kTypeNull) return f;
  f.NodeIdx = ListOf(fields.nodes, n);
  // Type 0 and the types from kTypeTexturedPoly up carry both maps, matching the default case in
  // StoredFace; a Gouraud polygon has XMap alone.
  const bool xmap = fields.type == kTypeGouraudPoly || fields.type == 0 || fields.type >= kTypeTexturedPoly;
  const bool ymap = fields.type == 0 || fields.type >= kTypeTexturedPoly;
  if (xmap) f.XMap = ListOf(fields.xmap, n);
  if (ymap) f.YMap = ListOf(fields.ymap, n);
  return f;
}

Model3DZ MakeModel(int nodes, const std::vector<std::vector<Face3DZ>>& elements) {
  Model3DZ m;
  const int count = static_cast<int>(elements.size());
  const std::string texture = "EDIT.PCX";
  std::copy(texture.begin(), texture.end(), m.Header.TextureName.begin());
  m.Header.Radius = 500;
  m.Header.NumParts = 1;
  m.Header.NumNodes = static_cast<int16_t>(nodes);
  m.Header.NumElements = static_cast<int16_t>(count);
  m.Parts.Redim(0);
  m.Nodes.Redim(nodes);
  // Every node gets its own coordinates, so a test can tell which one moved or went: node 3 is at
  // (-3, 6, 30).
  for (int k = 0; k < nodes; ++k)
    m.Nodes(k) = Node3DZ{static_cast<int16_t>(-k), static_cast<int16_t>(2 * k), static_cast<int16_t>(10 * k), 0};
  m.Planes.Redim(count);
  m.RSLinks.Redim(count);
  m.ElemOffset.Redim(count);
  m.Elements.Redim(count);
  m.RSRoot = RSLink{0, kNoLink};
  for (int e = 0; e < count; ++e) {
    m.Planes(e) = Plane3DZ{static_cast<int16_t>(e), 0, 16384, 1000 + e, static_cast<int16_t>(e)};
    // The elements form a chain from the root: with three of them, 0 links to 1, 1 to 2, and 2 to
    // nothing.
    m.RSLinks(e) = RSLink{static_cast<uint8_t>(e + 1 < count ? e + 1 : kNoLink), kNoLink};
    Element3DZ& el = m.Elements(e);
    el.FaceCount = static_cast<int16_t>(elements[static_cast<size_t>(e)].size());
    el.Faces.Redim(el.FaceCount);
    for (int f = 0; f < el.FaceCount; ++f) el.Faces(f) = elements[static_cast<size_t>(e)][static_cast<size_t>(f)];
  }
  return AsReadBack(m);
}

Model3DZ AsReadBack(const Model3DZ& rec) {
  const Header3DZ& h = rec.Header;
  Model3DZ out;
  out.Slot = rec.Slot;
  out.FileName = rec.FileName;
  out.PointUnit = rec.PointUnit;
  out.TexID = rec.TexID;
  out.Loaded = rec.Loaded;
  out.Header = h;
  out.Parts = FirstEntries(rec.Parts, h.NumParts - 1, h.NumParts);
  out.Planes = FirstEntries(rec.Planes, h.NumElements, h.NumElements + 1);
  out.RSRoot = rec.RSRoot;
  out.RSLinks = FirstEntries(rec.RSLinks, h.NumElements, h.NumElements + 1);
  out.Nodes = FirstEntries(rec.Nodes, h.NumNodes, h.NumNodes + 1);
  out.ElemOffset = VList<int16_t>(static_cast<size_t>(std::max(h.NumElements + 1, 0)));
  out.Elements = VList<Element3DZ>(static_cast<size_t>(std::max(h.NumElements + 1, 0)));
  // Offset of the first element's data, behind the fixed part and the part, element and node
  // tables. With NumParts 1, two elements and four nodes it is 24 + 0 + 32 + 32 = 88. If element 0
  // holds one coloured triangle of 6 bytes, its length is 7 and element 1 starts at 95.
  long long pos = 24 + 8LL * std::max(h.NumParts - 1, 0) + 16LL * std::max<int>(h.NumElements, 0) +
                  8LL * std::max<int>(h.NumNodes, 0);
  for (int e = 0; e < h.NumElements; ++e) {
    const Element3DZ& el = rec.Elements(e);
    std::vector<Face3DZ> written;
    // Null faces are not written, so later faces move up and get new IDs: a polygon, a null face
    // and a line in element 2 come back as 200 and 201.
    for (int f = 0; f < el.FaceCount; ++f)
      if (el.Faces(f).Type != kTypeNull) written.push_back(StoredFace(el.Faces(f)));
    long long length = 1;
    for (const Face3DZ& face : written) length += StoredFaceLength(face);
    // An element with nothing written reads back as one null face. It is added after the length is
    // summed, because it takes no bytes in the file.
    if (written.empty()) {
      Face3DZ null;
      null.Type = kTypeNull;
      written.push_back(null);
    }
    Element3DZ& to = out.Elements(e);
    to.FaceCount = static_cast<int16_t>(written.size());
    to.Faces = VList<Face3DZ>(written.size() + 1);
    for (size_t j = 0; j < written.size(); ++j) {
      Face3DZ& face = to.Faces(static_cast<long long>(j));
      face = written[j];
      // Element 3, face 7 becomes 307. From the 101st face on, the ID runs into the next
      // element's: face 100 of element 0 gets 100, the same as the first face of element 1.
      face.ID = static_cast<int16_t>(e * 100 + static_cast<int>(j));
      face.Next = j + 1 < written.size() ? FirstByte(written[j + 1]) : 255;
      // A placement is a copy of the hardpoint's node. When several hardpoints carry the same
      // code, the last one met wins.
      if (face.Type == kTypeHardpoint) {
        const auto placed = kPlacingCodes.find(face.Att1);
        if (placed != kPlacingCodes.end() && face.NodeIdx(0) <= out.Nodes.UBound())
          out.SpecialPts(placed->second) = out.Nodes(face.NodeIdx(0));
      }
    }
    out.ElemOffset(e) = static_cast<int16_t>(pos);
    pos += length;
  }
  return out;
}

// Adds faces to element 0 until the file is exactly room bytes below the limit. The element must
// already have a face, since its first corner supplies the node that the new faces use.
Model3DZ Filled(Model3DZ m, long long room) {
  Element3DZ& el = m.Elements(0);
  const uint8_t node = el.Faces(0).NodeCount > 0 ? el.Faces(0).NodeIdx(0) : 0;
  auto add = [&](uint8_t type, int corners) {
    // Writes into the spare entry at the end of the list; the Redim below makes the next spare one
    // and has to keep the faces already there.
    el.Faces(el.FaceCount) =
        MakeFace({type, std::vector<uint8_t>(static_cast<size_t>(corners), node), {}, {}, 0, 0, 0, 0});
    ++el.FaceCount;
    el.Faces.Redim(el.FaceCount);
  };
  long long left = kMaxPartFileLength - EncodedLength(m) - room;
  // 769 is 4 bytes plus 3 for each of 255 corners. The threshold leaves more than 260 bytes for
  // the loop below.
  while (left > 769 + 260) {  // a textured face of 255 corners
    add(kTypeTexturedPoly, 255);
    left -= 769;
  }
  // Stopping at 260 leaves at least 3 bytes after a step, the size of a face without corners: 261
  // - 258 = 3.
  while (left > 260) {  // a coloured face takes 3 bytes and one per corner
    add(kTypeColouredPoly, 255);
    left -= 258;
  }
  // With 259 or 260 bytes left, one face would need more than the 255 corners a byte can count.
  // Taking 203 first leaves 56 or 57 for the last face.
  if (left > 258) {
    add(kTypeColouredPoly, 200);
    left -= 203;
  }
  if (left >= 3) add(kTypeColouredPoly, static_cast<int>(left - 3));
  m = AsReadBack(m);
  EXPECT_EQ(kMaxPartFileLength - EncodedLength(m), room);
  return m;
}

Model3DZ SaveAndRead(const Model3DZ& rec, const std::string& folder) {
  std::vector<uint8_t> bytes;
  if (!RunStep([&] { bytes = Encode_3DZ(rec); })) {
    ADD_FAILURE() << "the writer refuses the record";
    return {};
  }
  // A plain write: the safe replacement's flush to the disk would cost more
  // than the rest of a round trip.
  const std::string path = folder + "/ROUND.3DZ";
  {
    // The inner block closes the stream, so the bytes are in the file before the reader opens it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // The working directory is put back after the load, so that a change made during it cannot
  // affect later relative paths.
  const auto cwd = std::filesystem::current_path();
  Model3DZ back = Load_3DZ(path, rec.Slot);
  std::filesystem::current_path(cwd);
  EXPECT_TRUE(back.Loaded) << "the reader does not load the saved record";
  return back;
}

void ExpectSound(const Model3DZ& rec, const std::string& folder) {
  std::vector<std::string> problems = CheckRecord(rec);
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << all;
  Model3DZ back = SaveAndRead(rec, folder);
  Model3DZ expected = AsReadBack(rec);
  // These fields depend on how the record was loaded, not on what was stored. Taking them from the
  // loaded record leaves the stored content to decide the comparison.
  expected.Slot = back.Slot;
  expected.FileName = back.FileName;
  expected.PointUnit = back.PointUnit;
  expected.TexID = back.TexID;
  expected.Loaded = back.Loaded;
  EXPECT_TRUE(back == expected) << FirstDifference(back, expected);
}

// ---------------------------------------------------------------------------

MessageLog::MessageLog() : previous_(SetMessageSink(this)) {}
MessageLog::~MessageLog() { SetMessageSink(previous_); }

MsgAnswer MessageLog::Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
  shown.push_back({text, buttons, icon, title});
  // A box with just an OK button never calls answer, so a test needs to set it only for real
  // questions.
  return buttons == MsgButtons::OK ? MsgAnswer::OK : answer();
}

std::vector<std::string> MessageLog::Texts() const {
  std::vector<std::string> texts;
  for (const Box& b : shown) texts.push_back(b.text);
  return texts;
}

namespace {
// Collect has no object to work on, so the former reporter is kept in this one global. Two
// CheckReports must not overlap: the second would overwrite it and empty the shared list.
CheckReporter g_previousReporter = nullptr;
void Collect(const std::string& edit, const std::string& problem) {
  CheckReports::Reports().push_back(edit + ": " + problem);
}
}  // namespace

CheckReports::CheckReports() {
  Reports().clear();
  g_previousReporter = SetCheckReporter(&Collect);
}
CheckReports::~CheckReports() { SetCheckReporter(g_previousReporter); }

std::vector<std::string>& CheckReports::Reports() {
  static std::vector<std::string> reports;
  return reports;
}

// ---------------------------------------------------------------------------

void FakeUpDown::SetValue(int32_t value) {
  // Logged before the range check, so a refused value appears in the calls too.
  calls_.push_back("value " + name_ + " " + std::to_string(value));
  // Taking the smaller and larger bound lets a reversed range work: with min 5 and max 0, the
  // values 0 to 5 pass.
  if (value < std::min(min_, max_) || value > std::max(min_, max_)) throw Failure("Invalid property value");
  if (value_ == value) return;
  // Stored before the handler runs, because the handlers read the new number through Value().
  value_ = value;
  if (onChange) onChange();
}

void FakeUpDown::SetMax(int32_t value) {
  calls_.push_back("max " + name_ + " " + std::to_string(value));
  max_ = value;
  // With min 0 and value 5, a max of 3 pulls the value to 3 and fires one change; a max of -1 is
  // below min and leaves it at 5.
  if (value_ > max_ && max_ >= min_) {
    value_ = max_;
    if (onChange) onChange();
  }
}

FakeEditWindow::FakeEditWindow() : previous_(SetMainWindowHooks(this)) {
  upd_4_node.onChange = [this] { ShowNode(upd_4_node.Value()); };
  // Changing a coordinate control writes to the node selected at that moment, so the node has to
  // be chosen first. The handlers hold this and references to its members, which ties them to this
  // object's address.
  auto store = [this](FakeUpDown& updown, int16_t Node3DZ::*coord) {
    updown.onChange = [this, &updown, coord] {
      if (record) record->Nodes(upd_4_node.Value()).*coord = ToInt16(updown.Value());
    };
  };
  store(upd_4_x, &Node3DZ::X);
  store(upd_4_y, &Node3DZ::Y);
  store(upd_4_z, &Node3DZ::Z);
}

FakeEditWindow::~FakeEditWindow() { SetMainWindowHooks(previous_); }

// Uses Show because SetValue would run the change handlers, writing coordinates to the record and
// calling this method again. Without a record or with a number out of range, the coordinate
// controls keep what they showed before.
void FakeEditWindow::ShowNode(int n) {
  upd_4_node.Show(n);
  if (!record || n < 0 || n > record->Nodes.UBound()) return;
  const Node3DZ& node = record->Nodes(n);
  upd_4_x.Show(node.X);
  upd_4_y.Show(node.Y);
  upd_4_z.Show(node.Z);
}

// ---------------------------------------------------------------------------

NoTextures::NoTextures() : previous_(SetModelServices(this)) {}
NoTextures::~NoTextures() { SetModelServices(previous_); }

namespace {
// Every round trip writes and reads a file: a folder in memory, where the
// system has one, keeps thousands of them quick.
std::filesystem::path ScratchRoot() {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  // The error_code form answers false where the path does not exist, instead of throwing, and the
  // fallback is used.
  if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0) return shm;
  return std::filesystem::temp_directory_path();
}
}  // namespace

void EditTest::SetUp() {
  ResetAppGlobals();
  cwd_ = std::filesystem::current_path().string();
  // The process ID keeps test processes running side by side out of each other's folders.
  folder_ = (ScratchRoot() /
             ("wv_edit_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .string();
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
}

void EditTest::TearDown() {
  ResetAppGlobals();
  // Leaves the test folder before deleting it, in case the test made it the working directory.
  std::filesystem::current_path(cwd_);
  std::filesystem::remove_all(folder_);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(CheckReports::Reports().empty()) << CheckReports::Reports().front();
}

}  // namespace wv::test
