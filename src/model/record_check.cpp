/*
 * Walks a part-file record and collects a sentence for each rule it breaks, up to a fixed limit,
 * without changing the record. CheckRecord tests the list sizes first, then links, elements and
 * faces, and last the encoded length. The record under test may be inconsistent, so every loop is
 * bounded by both the claimed count and the real list size. The length arithmetic never writes a
 * file, and the debug hook passes the findings to a replaceable reporter.
 */
#include "model/record_check.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "model/mod_3dz_io.h"

namespace wv {

namespace {

// Once the limit is reached further texts are dropped without being counted, so a full list means
// at least that many problems, not exactly that many.
class Problems {
 public:
  void Add(const std::string& text) {
    if (list_.size() < kMaxProblemsListed) list_.push_back(text);
  }
  bool Full() const { return list_.size() >= kMaxProblemsListed; }
  std::vector<std::string> Take() { return std::move(list_); }

 private:
  std::vector<std::string> list_;
};

std::string FaceName(int e, int f) { return "element " + TextOf(e) + ", face " + TextOf(f); }

// A count claims its list's stored items; the list holds them and the spare.
void CheckListSize(Problems& out, const char* list, size_t size, long long count) {
  // A negative count is reported alone, because a comparison of sizes against it would say nothing
  // more.
  if (count < 0) {
    out.Add(std::string(list) + ": the count " + TextOf(count) + " is negative");
    return;
  }
  if (static_cast<long long>(size) != count + 1)
    out.Add(std::string(list) + ": " + TextOf(static_cast<long long>(size)) + " entries for " + TextOf(count) +
            " items and the spare");
}

// With 10 elements, links 0 to 9 and 255 pass, while 10 to 254 are reported.
void CheckLink(Problems& out, const std::string& where, uint8_t value, int elements) {
  if (value != kNoLink && value >= elements)
    out.Add(where + " names element " + TextOf(value) + ", but the part file has " + TextOf(elements) +
            " elements");
}

// A reader takes a first byte 7..254 for an action code and 255 for the end
// of the element, so only these faces come back as they were written.
void CheckFirstBytes(Problems& out, const std::string& name, const Face3DZ& face) {
  if ((face.Action >= 1 && face.Action <= 6) || face.Action == 255)
    out.Add(name + ": action code " + TextOf(face.Action) + " cannot be stored");
  // Without an action code the Type byte comes first in the stored face, so a type of 7 to 254
  // would be read back as an action code.
  if (face.Action == 0 && face.Type >= 7 && face.Type <= 254)
    out.Add(name + ": type " + TextOf(face.Type) + " can only be stored with an action code");
}

// Types 1 to 3 store no map bytes, type 4 stores XMap alone, and type 0 and types from 5 up store
// both lists. NULL (255) would pass too, but CheckFace returns before asking.
bool StoresXMap(uint8_t type) { return type == kTypeGouraudPoly || type == 0 || type >= kTypeTexturedPoly; }
bool StoresYMap(uint8_t type) { return type == 0 || type >= kTypeTexturedPoly; }

void CheckFace(Problems& out, const Face3DZ& face, int e, int f, int nodes) {
  const std::string name = FaceName(e, f);
  // Element 3, face 2 must carry 302. Drawing finds a face through its ID, so a wrong one would
  // show another face. The product is formed as int, so a place beyond 32767 matches no 16-bit ID
  // and is reported.
  if (face.ID != e * 100 + f) out.Add(name + ": its ID is " + TextOf(face.ID) + ", not " + TextOf(e * 100 + f));
  CheckFirstBytes(out, name, face);
  if (face.Type == kTypeNull) return;  // not written: its lists do not matter
  const int n = face.NodeCount;
  if (face.Type == kTypeLine && n != 2) out.Add(name + ": a line with " + TextOf(n) + " corners");
  if (face.Type == kTypeHardpoint && n != 1) out.Add(name + ": a hardpoint with " + TextOf(n) + " corners");
  auto listSize = [&](const char* list, const CornerList& l) {
    if (static_cast<long long>(l.size()) != n + 1)
      out.Add(name + ": " + list + " has " + TextOf(static_cast<long long>(l.size())) + " entries for " +
              TextOf(n) + " corners and the spare");
  };
  listSize("NodeIdx", face.NodeIdx);
  if (StoresXMap(face.Type)) listSize("XMap", face.XMap);
  if (StoresYMap(face.Type)) listSize("YMap", face.YMap);
  // A NodeIdx list shorter than the corner count has been reported above; the bound keeps the loop
  // inside it. In a list of the right size the bound leaves out the spare.
  const int written = std::min<int>(n, static_cast<int>(face.NodeIdx.size()));
  for (int k = 0; k < written; ++k) {
    const int node = face.NodeIdx(k);
    if (node >= nodes)
      out.Add(name + ": corner " + TextOf(k) + " names node " + TextOf(node) + ", but the part file has " +
              TextOf(nodes) + " nodes");
  }
}

CheckReporter g_reporter = nullptr;

}  // namespace

long long StoredFaceLength(uint8_t action, uint8_t type, int nodeCount) {
  const FaceLayout& layout = FaceLayoutOf(type);
  if (layout.endsElement) return 0;
  // The action prefix (code and flag), the Type byte, the body; a type
  // without a count byte always stores its fixed corners.
  const long long prefix = action != 0 ? 2 : 0;
  // A face with an action code spends 3 bytes before its body, one without spends 1.
  return prefix + 1 + layout.BodyBytes(layout.countByte ? nodeCount : layout.fixedCorners);
}

long long StoredFaceLength(const Face3DZ& face) { return StoredFaceLength(face.Action, face.Type, face.NodeCount); }

long long EncodedLength(const Model3DZ& rec) {
  const Header3DZ& h = rec.Header;
  // The fixed 24 bytes are the 22 of the header and the root's two links. Each part takes 8, each
  // node 8, and each element 16: plane 12, links 2, offset 2. One part, one element and four nodes
  // give 24 + 0 + 16 + 32 = 72 before any face. Negative counts add nothing.
  long long length = 24 + 8LL * std::max(h.NumParts - 1, 0) + 16LL * std::max<int>(h.NumElements, 0) +
                     8LL * std::max<int>(h.NumNodes, 0);
  const int elements = std::min<long long>(std::max<int>(h.NumElements, 0), rec.Elements.size());
  for (int e = 0; e < elements; ++e) {
    const Element3DZ& el = rec.Elements(e);
    const int faces = std::min<long long>(std::max<int>(el.FaceCount, 0), el.Faces.size());
    for (int f = 0; f < faces; ++f) length += StoredFaceLength(el.Faces(f));
    ++length;  // the end byte
  }
  return length + 1;  // the 00 after the last end byte
}

std::vector<std::string> CheckRecord(const Model3DZ& rec) {
  Problems out;
  const Header3DZ& h = rec.Header;
  // NumParts includes the fixed body, which has no entry in Parts. A count of 3 therefore means
  // two stored parts and the spare, so the list size equals NumParts itself.
  if (h.NumParts < 1) out.Add("NumParts is " + TextOf(h.NumParts) + ", not at least 1");
  else if (static_cast<long long>(rec.Parts.size()) != h.NumParts)
    out.Add("Parts: " + TextOf(static_cast<long long>(rec.Parts.size())) + " entries for " +
            TextOf(h.NumParts - 1) + " parts and the spare");
  CheckListSize(out, "Nodes", rec.Nodes.size(), h.NumNodes);
  CheckListSize(out, "Planes", rec.Planes.size(), h.NumElements);
  CheckListSize(out, "RSLinks", rec.RSLinks.size(), h.NumElements);
  CheckListSize(out, "ElemOffset", rec.ElemOffset.size(), h.NumElements);
  CheckListSize(out, "Elements", rec.Elements.size(), h.NumElements);

  // Negative counts have been reported by now; taken as zero, they make every link other than 255
  // and every written corner a problem.
  const int elements = std::max<int>(h.NumElements, 0);
  const int nodes = std::max<int>(h.NumNodes, 0);
  CheckLink(out, "the root's front link", rec.RSRoot.Front, elements);
  CheckLink(out, "the root's back link", rec.RSRoot.Back, elements);
  const int linked = std::min<long long>(elements, rec.RSLinks.size());
  for (int e = 0; e < linked; ++e) {
    CheckLink(out, "element " + TextOf(e) + "'s front link", rec.RSLinks(e).Front, elements);
    CheckLink(out, "element " + TextOf(e) + "'s back link", rec.RSLinks(e).Back, elements);
  }

  const int listed = std::min<long long>(elements, rec.Elements.size());
  // Stopping at a full list spares the walk through the remaining elements, whose problems would
  // be dropped anyway.
  for (int e = 0; e < listed && !out.Full(); ++e) {
    const Element3DZ& el = rec.Elements(e);
    if (el.FaceCount < 1) {
      out.Add("element " + TextOf(e) + ": FaceCount is " + TextOf(el.FaceCount) + ", not at least 1");
      continue;
    }
    CheckListSize(out, ("element " + TextOf(e) + "'s Faces").c_str(), el.Faces.size(), el.FaceCount);
    const int faces = std::min<long long>(el.FaceCount, el.Faces.size());
    int written = 0;
    for (int f = 0; f < faces; ++f) {
      const Face3DZ& face = el.Faces(f);
      // NULL faces take no room in the file, so they do not count towards what the reader must
      // take.
      if (face.Type != kTypeNull) ++written;
      CheckFace(out, face, e, f, nodes);
    }
    // The reader ends an element at the face after its last one it takes.
    if (written > kMaxFacesRead + 1)
      out.Add("element " + TextOf(e) + ": " + TextOf(written) + " faces to write, more than a reader takes");
  }

  const long long length = EncodedLength(rec);
  if (length > kMaxPartFileLength)
    out.Add("the file would be " + TextOf(length) + " bytes long, more than the " + TextOf(kMaxPartFileLength) +
            " a part file can hold");
  return out.Take();
}

// Returns the previous reporter so that a caller can put it back; null restores output to standard
// error.
CheckReporter SetCheckReporter(CheckReporter reporter) {
  CheckReporter old = g_reporter;
  g_reporter = reporter;
  return old;
}

// Only reports: the edit stands and the program goes on. With NDEBUG defined the body is empty,
// which is why the parameters are marked as possibly unused.
void CheckAfterEdit([[maybe_unused]] const Model3DZ& rec, [[maybe_unused]] const char* edit) {
#ifndef NDEBUG
  for (const std::string& problem : CheckRecord(rec)) {
    if (g_reporter) g_reporter(edit, problem);
    else std::fprintf(stderr, "Wirevane: after %s the part file is not consistent: %s\n", edit, problem.c_str());
  }
#endif
}

}  // namespace wv
