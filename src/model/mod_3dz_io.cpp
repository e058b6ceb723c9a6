#include "model/mod_3dz_io.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <utility>

#include "base/face_id.h"
#include "base/failure.h"
#include "base/files.h"
#include "base/message_box.h"
#include "base/numeric.h"
#include "base/text.h"
#include "model/model_services.h"
#include "model/project_info.h"

namespace wv {

namespace {

// A load goes on past a failed step; the record is Loaded only when none failed.
class LoadSteps {
 public:
  template <class Step>
  bool Run(Step&& step) {
    bool done = RunStep(std::forward<Step>(step));
    if (!done) ok_ = false;
    return done;
  }
  void Fail() { ok_ = false; }
  bool ok() const { return ok_; }

 private:
  bool ok_ = true;
};

// The decoder's messages as the file-level reader shows them: through the
// program's message boxes.
class ShownMessages : public MessageSink {
 public:
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override {
    return MsgBox(text, buttons, icon, title);
  }
};

// The body of each face type after its Type byte. Every type without a row of
// its own (0, 5, 6 and 7..254) stores counted corners of node, XMap and YMap,
// then Att1 and Att2.
constexpr std::array<FaceLayout, 256> MakeFaceLayouts() {
  std::array<FaceLayout, 256> table{};
  table.fill(FaceLayout{.countByte = true, .cornerBytes = 3, .attributesAfter = 2});
  table[kTypeLine] = FaceLayout{.fixedCorners = 2, .cornerBytes = 1, .attributesAfter = 1};
  table[kTypeHardpoint] = FaceLayout{.attributesFirst = 1, .fixedCorners = 1, .cornerBytes = 1};
  table[kTypeColouredPoly] = FaceLayout{.countByte = true, .cornerBytes = 1, .attributesAfter = 1};
  table[kTypeGouraudPoly] = FaceLayout{.countByte = true, .cornerBytes = 2};
  table[kTypeNull] = FaceLayout{.endsElement = true};
  return table;
}

constexpr std::array<FaceLayout, 256> kFaceLayouts = MakeFaceLayouts();

template <uint8_t Type>
struct LayoutOfType {
  static constexpr FaceLayout value = kFaceLayouts[Type];
};

// VisitFaceLayout names each type whose layout differs from type 0's and
// takes type 0's layout for every other one; this keeps it to the table.
constexpr bool OnlyTheseDifferFromTypeZero() {
  for (int type = 0; type < 256; ++type) {
    bool own = type == kTypeLine || type == kTypeHardpoint || type == kTypeColouredPoly ||
               type == kTypeGouraudPoly || type == kTypeNull;
    if (!own && kFaceLayouts[type] != kFaceLayouts[0]) return false;
  }
  return true;
}
static_assert(OnlyTheseDifferFromTypeZero());

// Calls visit with a LayoutOfType whose value is the type's layout, known at
// compile time: the reader and the writer run this once per face, and code
// specialised for each layout is as fast as a hand-written branch per type.
template <class Visit>
decltype(auto) VisitFaceLayout(uint8_t type, Visit&& visit) {
  switch (type) {
    case kTypeLine: return visit(LayoutOfType<kTypeLine>{});
    case kTypeHardpoint: return visit(LayoutOfType<kTypeHardpoint>{});
    case kTypeColouredPoly: return visit(LayoutOfType<kTypeColouredPoly>{});
    case kTypeGouraudPoly: return visit(LayoutOfType<kTypeGouraudPoly>{});
    case kTypeNull: return visit(LayoutOfType<kTypeNull>{});
    default: return visit(LayoutOfType<0>{});
  }
}

// ---- reading, one function per section in file order ----

void ReadHeader(ByteCursor& in, Header3DZ& h) {
  h.Radius = in.Int16();
  for (char& c : h.TextureName) c = static_cast<char>(in.Byte());
  h.NumParts = in.Int16();
  h.NumNodes = in.Int16();
  h.NumElements = in.Int16();
}

// The header's counts are claims: a negative one fails its list's step (and the
// reading loops below then run no times), a large one is bounded by 16 bits.
void SizeLists(Model3DZ& rec, LoadSteps& steps) {
  const Header3DZ& h = rec.Header;
  steps.Run([&] { rec.Parts.Redim(h.NumParts - 1); });
  steps.Run([&] { rec.Planes.Redim(h.NumElements); });
  steps.Run([&] { rec.RSLinks.Redim(h.NumElements); });
  steps.Run([&] { rec.ElemOffset.Redim(h.NumElements); });
  steps.Run([&] { rec.Elements.Redim(h.NumElements); });
  steps.Run([&] { rec.Nodes.Redim(h.NumNodes); });
}

Part3DZ ReadPart(ByteCursor& in) {
  Part3DZ p;
  p.Code = in.Byte();
  p.Num = in.Byte();
  p.Y = in.Int16();
  p.Z = in.Int16();
  p.X = in.Int16();
  return p;
}

Plane3DZ ReadPlane(ByteCursor& in) {
  Plane3DZ p;
  p.NY = in.Int16();
  p.NZ = in.Int16();
  p.NX = in.Int16();
  p.D = in.Int32();
  p.B = in.Int16();
  return p;
}

RSLink ReadLink(ByteCursor& in) {
  RSLink l;
  l.Front = in.Byte();
  l.Back = in.Byte();
  return l;
}

Node3DZ ReadNode(ByteCursor& in) {
  Node3DZ n;
  n.Y = in.Int16();
  n.Z = in.Int16();
  n.X = in.Int16();
  n.B = in.Int16();
  return n;
}

// Records past the end of the file read as zeros, which the freshly sized list
// already holds: a header that claims thousands of records on a short file
// costs no more than the file itself.
template <class T, class ReadFn>
void ReadRecords(ByteCursor& in, VList<T>& list, int count, int size, ReadFn read) {
  for (int k = 0; k < count; ++k) {
    if (in.Position() >= in.Size()) {
      (void)list(count - 1);
      in.Seek(in.Position() + static_cast<long long>(count - k) * size);
      return;
    }
    list(k) = read(in);
  }
}

void ReadTables(ByteCursor& in, Model3DZ& rec, LoadSteps& steps) {
  const Header3DZ& h = rec.Header;
  steps.Run([&] { ReadRecords(in, rec.Parts, h.NumParts - 1, 8, ReadPart); });
  steps.Run([&] { ReadRecords(in, rec.Planes, h.NumElements, 12, ReadPlane); });
  steps.Run([&] { rec.RSRoot = ReadLink(in); });
  steps.Run([&] { ReadRecords(in, rec.RSLinks, h.NumElements, 2, ReadLink); });
  steps.Run([&] { ReadRecords(in, rec.Nodes, h.NumNodes, 8, ReadNode); });
  steps.Run([&] { ReadRecords(in, rec.ElemOffset, h.NumElements, 2, [](ByteCursor& c) { return c.Int16(); }); });
}

// The part slot that a hardpoint code places, or -1.
int PlacementSlot(uint8_t code) {
  switch (code) {
    case 25: return 1;
    case 26: return 2;
    case 27: return 3;
    case 28: return 4;
    case 29: return 5;
    case 10: return 6;
    default: return -1;
  }
}

void TakePlacement(Model3DZ& rec, const Face3DZ& face) {
  if (face.Type != kTypeHardpoint) return;
  int slot = PlacementSlot(face.Att1);
  if (slot < 0) return;
  rec.SpecialPts(slot) = rec.Nodes(face.NodeIdx(0));
}

// The number of faces the stream at the cursor holds as the element loop
// reads them, at most one past the face limit; the cursor is not moved.
int CountFaces(const ByteCursor& at) {
  ByteCursor in = at;
  for (int count = 1;; ++count) {
    uint8_t type = in.Byte();
    if (type >= 7 && type <= 254) {
      in.Skip(1);
      type = in.Byte();
    }
    const bool ends = VisitFaceLayout(type, [&](auto layoutOfType) {
      constexpr FaceLayout layout = decltype(layoutOfType)::value;
      if constexpr (layout.endsElement) {
        return true;
      } else {
        if constexpr (layout.attributesFirst > 0) in.Skip(layout.attributesFirst);
        const long long corners = layout.countByte ? in.Byte() : layout.fixedCorners;
        in.Skip(corners * layout.cornerBytes + layout.attributesAfter);
        return false;
      }
    });
    if (ends) return count;
    if (in.Byte() == 255 || count > kMaxFacesRead) return count;
    in.Skip(-1);
  }
}

// Reads every element's faces. A stream that never ends stops the whole read
// at its 256th face, with the one message. An element number whose face IDs no
// longer fit 16 bits also stops it (silently): such a file is beyond the
// format, the record cannot be loaded, and reading on would let the header's
// element count drive tens of millions of face reads.
void ReadElements(ByteCursor& in, Model3DZ& rec, LoadSteps& steps, MessageSink* messages) {
  for (int i = 0; i < rec.Header.NumElements && i <= rec.Elements.UBound(); ++i) {
    steps.Run([&] { in.Seek(rec.ElemOffset(i)); });
    Element3DZ& elem = rec.Elements(i);
    // The face list grows face by face; sizing it once for the faces a dry
    // run finds (trimmed below should the reading stop early) gives the same
    // list without moving every face at each step.
    elem.Faces.Redim(CountFaces(in));
    for (int j = 0;; ++j) {
      elem.FaceCount = static_cast<int16_t>(j + 1);
      if (elem.Faces.UBound() < j + 1) elem.Faces.Redim(j + 1);
      Face3DZ& face = elem.Faces(j);
      // One step per face: reading a face cannot fail (the cursor answers 0
      // past the end and never goes below 0, and the step back lands on the
      // face's own last byte), so the face ID, which can overflow 16 bits,
      // is the step's only failure.
      bool numbered = steps.Run([&] {
        Read_3DZ_Face(in, face);
        face.ID = MakeFaceID(i, j);
        // The byte after a face is the first byte of the next one.
        if (face.Next != 255) in.Skip(-1);
      });
      if (!numbered) {
        elem.Faces.Redim(j + 1);
        return;
      }
      // Only a hardpoint places a part slot.
      if (face.Type == kTypeHardpoint) steps.Run([&] { TakePlacement(rec, face); });
      if (face.Next == 255) break;
      if (elem.FaceCount > kMaxFacesRead) {
        elem.Faces.Redim(j + 1);
        if (messages) messages->Show(kMsgFaceLimit + TextOf(i), MsgButtons::OK, MsgIcon::None, kProgramTitle);
        steps.Fail();
        return;
      }
    }
  }
}

// Only an absolute folder becomes the current directory: the names of the
// record, of its texture and of the connected part files are kept as given,
// so a relative folder must keep meaning what it meant when it was given.
void ChangeToFolderOf(const std::string& fileName) {
  std::string folder = FolderOf(fileName);
  for (char& c : folder)
    if (c == '\\') c = '/';
  if (folder.empty() || !std::filesystem::path(folder).is_absolute()) return;
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  if (ec) throw Failure("Path not found");
}

// Reads n corners of one to three bytes each (node, then the maps the type
// stores) into the given lists, which hold at least n entries. This is the one
// loop of the reader that runs per byte, hence the width as a template
// argument and one statement per list.
template <int Width>
void ReadCorners(ByteCursor& in, int n, uint8_t* nodes, uint8_t* xmap = nullptr, uint8_t* ymap = nullptr) {
  const long long bytes = static_cast<long long>(n) * Width;
  if (const uint8_t* p = in.Peek(bytes)) {
    for (int k = 0; k < n; ++k, p += Width) {
      nodes[k] = p[0];
      if constexpr (Width > 1) xmap[k] = p[1];
      if constexpr (Width > 2) ymap[k] = p[2];
    }
    in.Skip(bytes);
    return;
  }
  for (int k = 0; k < n; ++k) {
    nodes[k] = in.Byte();
    if constexpr (Width > 1) xmap[k] = in.Byte();
    if constexpr (Width > 2) ymap[k] = in.Byte();
  }
}

// ---- writing ----

void WriteHeader(ByteSink& out, const Header3DZ& h) {
  out.Int16(h.Radius);
  for (char c : h.TextureName) out.Byte(static_cast<uint8_t>(c));
  out.Int16(h.NumParts);
  out.Int16(h.NumNodes);
  out.Int16(h.NumElements);
}

void WritePart(ByteSink& out, const Part3DZ& p) {
  out.Byte(p.Code);
  out.Byte(p.Num);
  out.Int16(p.Y);
  out.Int16(p.Z);
  out.Int16(p.X);
}

void WritePlane(ByteSink& out, const Plane3DZ& p) {
  out.Int16(p.NY);
  out.Int16(p.NZ);
  out.Int16(p.NX);
  out.Int32(p.D);
  out.Int16(p.B);
}

void WriteLink(ByteSink& out, const RSLink& l) {
  out.Byte(l.Front);
  out.Byte(l.Back);
}

void WriteNode(ByteSink& out, const Node3DZ& n) {
  out.Int16(n.Y);
  out.Int16(n.Z);
  out.Int16(n.X);
  out.Int16(n.B);
}

// A reader takes a first byte 7..254 for an action code and 255 for a NULL
// face that ends the element, so an action code 1..6 or 255, or a type 7..254
// without one, would come back as something else.
void CheckReadsBack(const Face3DZ& face) {
  if ((face.Action >= 1 && face.Action <= 6) || face.Action == 255) throw Failure("Action code cannot be stored");
  if (face.Action == 0 && face.Type >= 7 && face.Type <= 254) throw Failure("Face type needs an action code");
}

}  // namespace

// ---- reader ----

const FaceLayout& FaceLayoutOf(uint8_t type) { return kFaceLayouts[type]; }

void Read_3DZ_Face(ByteCursor& cursor, Face3DZ& face) {
  // Reads through a local copy of the cursor: every byte field of the face
  // may alias anything, so a cursor behind the reference would be reloaded
  // and stored back at each byte. Nothing here fails part-way (the cursor
  // only moves forward and reads zeros past the end), so the position is
  // handed back once at the end. The body is read by a copy the visitor
  // owns, for the same reason.
  ByteCursor file = cursor;
  face.Type = file.Byte();
  if (face.Type >= 7 && face.Type <= 254) {
    face.Action = face.Type;
    face.Flag = file.Byte();
    face.Type = file.Byte();
  }
  cursor = VisitFaceLayout(face.Type, [&face, file](auto layoutOfType) mutable {
    constexpr FaceLayout layout = decltype(layoutOfType)::value;
    if constexpr (layout.endsElement) {
      face.Next = 255;
    } else {
      if constexpr (layout.attributesFirst > 0) face.Att1 = file.Byte();
      const uint8_t n = layout.countByte ? file.Byte() : layout.fixedCorners;
      face.NodeCount = n;
      face.NodeIdx.Redim(n);
      if constexpr (layout.cornerBytes > 1) face.XMap.Redim(n);
      if constexpr (layout.cornerBytes > 2) face.YMap.Redim(n);
      ReadCorners<layout.cornerBytes>(file, n, face.NodeIdx.begin(), face.XMap.begin(), face.YMap.begin());
      if constexpr (layout.attributesAfter > 0) face.Att1 = file.Byte();
      if constexpr (layout.attributesAfter > 1) face.Att2 = file.Byte();
      face.Next = file.Byte();
    }
    return file;
  });
}

std::string TexturePathFor(const std::string& fileName, const Header3DZ& header) {
  std::string name;
  for (char c : header.TextureName) {
    if (c == '\0') break;
    name.push_back(c);
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  name = ToUpper(name);
  for (size_t k = name.find(".TPC"); k != std::string::npos; k = name.find(".TPC", k + 4)) name.replace(k, 4, ".PCX");
  std::string path = FolderOf(fileName) + name;
  if (std::optional<std::string> found = FindFile(path)) return *found;
  return path;
}

Model3DZ Decode_3DZ(std::span<const uint8_t> file, MessageSink* messages) {
  Model3DZ rec;
  LoadSteps steps;
  ByteCursor in(file);
  steps.Run([&] { ReadHeader(in, rec.Header); });
  SizeLists(rec, steps);
  ReadTables(in, rec, steps);
  rec.SpecialPts(0) = Node3DZ{};
  ReadElements(in, rec, steps, messages);
  rec.Loaded = steps.ok();
  return rec;
}

Model3DZ Load_3DZ(const std::string& fileName, int16_t slot) {
  if (fileName.empty()) return Model3DZ{};
  // The name as given is read at once; only when that fails is the folder
  // searched for it in another letter case (or for a file that is there but
  // cannot be read).
  std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(fileName);
  std::optional<std::string> found;
  if (bytes) {
    found = fileName;
  } else {
    found = FindFile(fileName);
    if (!found) return Model3DZ{};
    bytes = ReadWholeFile(*found);
  }

  ShownMessages shown;
  Model3DZ rec;
  if (bytes) {
    rec = Decode_3DZ(*bytes, &shown);
  } else {
    // Every read of a file that cannot be read fails, but sizing the lists
    // from the header as it stands (all zero) is no read and still runs.
    LoadSteps sizing;
    SizeLists(rec, sizing);
  }
  const bool decoded = rec.Loaded;
  // The name as given when it names the file itself; the name on disk when
  // only a different letter case matched.
  rec.FileName = NameOf(*found) == NameOf(fileName) ? fileName : *found;

  LoadSteps steps;
  ModelServices* services = GetModelServices();
  rec.PointUnit = services ? services->PointSizeGranularity() : 0.0f;
  std::string texturePath = TexturePathFor(fileName, rec.Header);
  steps.Run([&] { ChangeToFolderOf(fileName); });
  bool textured = services && services->LoadGLTexture(texturePath, rec.TexID(0), slot);
  if (!textured) MsgBox(kMsgTextureFailed);
  rec.Slot = slot;
  rec.Loaded = decoded && steps.ok();
  Project.FileType = 1;
  return rec;
}

Node3DZ Get_Node(const Model3DZ& rec, int16_t faceID, int16_t corner) {
  FaceRef ref = DecodeFaceID(faceID);
  return rec.Nodes(rec.Elements(ref.element).Faces(ref.face).NodeIdx(corner));
}

// ---- writer ----

int16_t Write_Face_Stream(ByteSink& file, const Element3DZ& element) {
  int16_t length = 0;
  int written = 0;
  for (int f = 0; f < element.FaceCount; ++f) {
    const Face3DZ& face = element.Faces(f);
    if (face.Type == kTypeNull) continue;
    CheckReadsBack(face);
    // A reader stops an element that holds more faces than it can take.
    if (++written > kMaxFacesRead + 1) throw Failure("Too many faces");
    if (face.Action != 0) {
      file.Byte(face.Action);
      file.Byte(face.Flag);
      length = Add16(length, 2);
    }
    file.Byte(face.Type);
    length = Add16(length, 1);
    // Types without a count byte always write their fixed corners, whatever
    // NodeCount holds.
    const int body = VisitFaceLayout(face.Type, [&](auto layoutOfType) {
      constexpr FaceLayout layout = decltype(layoutOfType)::value;
      const int n = layout.countByte ? face.NodeCount : layout.fixedCorners;
      if constexpr (layout.attributesFirst > 0) file.Byte(face.Att1);
      if constexpr (layout.countByte) file.Byte(face.NodeCount);
      for (int k = 0; k < n; ++k) {
        file.Byte(face.NodeIdx(k));
        if constexpr (layout.cornerBytes > 1) file.Byte(face.XMap(k));
        if constexpr (layout.cornerBytes > 2) file.Byte(face.YMap(k));
      }
      if constexpr (layout.attributesAfter > 0) file.Byte(face.Att1);
      if constexpr (layout.attributesAfter > 1) file.Byte(face.Att2);
      return static_cast<int>(layout.BodyBytes(n));
    });
    length = Add16(length, body);
  }
  // The 00 after the end byte is overwritten by the next element's stream.
  file.Int16(255);
  return Add16(length, 1);
}

std::vector<uint8_t> Encode_3DZ(const Model3DZ& rec) {
  const Header3DZ& h = rec.Header;
  // A count whose list the reader cannot size does not read back: NumParts
  // sizes Parts 0..NumParts - 1, the others their lists 0..count, and an upper
  // bound below -1 fails. A count of -1 (no records, no spare) reads back.
  if (h.NumParts < 0 || h.NumNodes < -1 || h.NumElements < -1) throw Failure("Negative count");
  const int parts = std::max(h.NumParts - 1, 0);
  const int nodes = std::max<int>(h.NumNodes, 0);
  const int elements = std::max<int>(h.NumElements, 0);
  // Positions are 1-based and 16-bit: everything up to the end of the last
  // stream has to fit in 32766 bytes. Tables that cannot fit are refused
  // before a byte is built.
  long long tables = 24 + 8LL * parts + 16LL * elements + 8LL * nodes;
  if (tables >= 32767) throw Failure("Overflow");
  ByteSink out;
  out.Reserve(static_cast<size_t>(tables) + 64 * static_cast<size_t>(elements) + 2);
  WriteHeader(out, h);
  for (int k = 0; k <= h.NumParts - 2; ++k) WritePart(out, rec.Parts(k));
  for (int k = 0; k < h.NumElements; ++k) WritePlane(out, rec.Planes(k));
  WriteLink(out, rec.RSRoot);
  for (int k = 0; k < h.NumElements; ++k) WriteLink(out, rec.RSLinks(k));
  for (int k = 0; k < h.NumNodes; ++k) WriteNode(out, rec.Nodes(k));

  int16_t table = Narrow16(out.Position() + 1);
  for (int k = 0; k < h.NumElements; ++k) out.Int16(0);
  int16_t stream = Narrow16(out.Position() + 1);
  for (int i = 0; i < h.NumElements; ++i) {
    out.Seek(table - 1);
    out.Int16(static_cast<int16_t>(stream - 1));
    out.Seek(stream - 1);
    stream = Add16(stream, Write_Face_Stream(out, rec.Elements(i)));
    table = Add16(table, 2);
  }
  return out.Take();
}

bool Save_3DZ(const Model3DZ& rec, const std::string& fileName) {
  if (fileName.empty()) return false;
  const bool written = RunStep([&] { ReplaceFile(fileName, Encode_3DZ(rec)); });
  if (!written) MsgBox(kMsgSaveFailed);
  return written;
}

}  // namespace wv
