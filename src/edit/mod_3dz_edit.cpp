#include "edit/mod_3dz_edit.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/face_id.h"
#include "base/failure.h"
#include "base/message_box.h"
#include "base/numeric.h"
#include "base/text.h"
#include "model/main_window_hooks.h"
#include "model/record_check.h"

namespace wv {

namespace {

bool InInt16(long long v) { return v >= INT16_MIN && v <= INT16_MAX; }

void Refuse(const char* why) { MsgBox(why); }

// The face an ID names, or null when it names none of the record's faces.
Face3DZ* FindFace(Model3DZ& rec, int id, FaceRef* where = nullptr) {
  const FaceRef ref = DecodeFaceID(id);
  if (ref.element < 0 || ref.element >= rec.Header.NumElements || ref.element > rec.Elements.UBound())
    return nullptr;
  Element3DZ& el = rec.Elements(ref.element);
  if (ref.face < 0 || ref.face >= el.FaceCount || ref.face > el.Faces.UBound()) return nullptr;
  if (where) *where = ref;
  return &el.Faces(ref.face);
}

// Whether the record's node table holds its count and the spare, which
// every node operation relies on.
bool NodeTableSound(const Model3DZ& rec) {
  return rec.Header.NumNodes >= 0 && static_cast<long long>(rec.Nodes.size()) == rec.Header.NumNodes + 1;
}

bool ElementTablesSound(const Model3DZ& rec) {
  const long long size = rec.Header.NumElements + 1LL;
  return rec.Header.NumElements >= 0 && static_cast<long long>(rec.Elements.size()) == size &&
         static_cast<long long>(rec.Planes.size()) == size && static_cast<long long>(rec.RSLinks.size()) == size &&
         static_cast<long long>(rec.ElemOffset.size()) == size;
}

// Whether the file still fits the format once it grows by that many bytes.
bool FitsWith(const Model3DZ& rec, long long growth) {
  return growth <= 0 || EncodedLength(rec) + growth <= kMaxPartFileLength;
}

// A list the face does not have, or a short one, reads as zeros.
uint8_t EntryOr0(const CornerList& list, int i) { return i >= 0 && i <= list.UBound() ? list(i) : 0; }

// Makes a map list at least as long as the node list, filling with zeros.
void ExtendMap(CornerList& map, const CornerList& nodes) {
  if (map.size() < nodes.size()) map.Redim(nodes.UBound());
}

// The node a corner may name: itself when it exists, else the last node.
uint8_t ExistingNode(int node, int nodes) {
  if (node < nodes || nodes <= 0) return static_cast<uint8_t>(node);
  return static_cast<uint8_t>(std::min(nodes - 1, 255));
}

bool IsFixedCorners(uint8_t type) { return type == kTypeLine || type == kTypeHardpoint; }

// The corner count and which lists a type stores, for a face that had
// `count` corners: lines and hardpoints have fixed counts, every other type
// at least three corners.
struct TypeShape {
  int count;
  bool xmap;
  bool ymap;
};

TypeShape ShapeAfterTypeChange(uint8_t type, int count) {
  switch (type) {
    case kTypeLine: return {2, false, false};
    case kTypeHardpoint: return {1, false, false};
    case kTypeColouredPoly: return {std::max(count, 3), false, false};
    case kTypeGouraudPoly: return {std::max(count, 3), true, false};
    default: return {std::max(count, 3), true, true};
  }
}

bool IsStorableAction(uint8_t action) { return action >= 7 && action <= 254; }
bool NeedsActionPrefix(uint8_t type) { return type >= 7 && type <= 254; }

// Whether a face in use (the spare entries left out) has the ID.
bool IDInUse(const Model3DZ& rec, int id) {
  const int elements = std::min<long long>(std::max<int>(rec.Header.NumElements, 0), rec.Elements.size());
  for (int e = 0; e < elements; ++e) {
    const Element3DZ& el = rec.Elements(e);
    const int faces = std::min<long long>(std::max<int>(el.FaceCount, 0), el.Faces.size());
    for (int f = 0; f < faces; ++f)
      if (el.Faces(f).ID == id) return true;
  }
  return false;
}

// The link rule of an element deletion: the deleted element becomes none,
// the later ones move down by one.
uint8_t RenumberedLink(uint8_t v, int deleted) {
  if (v == deleted) return kNoLink;
  if (v > deleted && v < kNoLink) return static_cast<uint8_t>(v - 1);
  return v;
}

}  // namespace

std::string ZeroNodesQuestion(int unused) {
  return "Do you want to set all " + TextOf(unused) + " unused nodes to ZERO?";
}

std::string DeleteNodesQuestion(int unused) { return "Do you want to delete all " + TextOf(unused) + " unused nodes?"; }

int16_t Node3DZ::*AxisCoordinate(int32_t axis) {
  switch (axis) {
    case 30000: return &Node3DZ::X;
    case 30001: return &Node3DZ::Y;
    case 30002: return &Node3DZ::Z;
    default: return nullptr;
  }
}

uint8_t TypeOfRow(int row) { return row < 6 ? static_cast<uint8_t>(std::max(row, -1) + 1) : kTypeNull; }

// ---------------------------------------------------------------------------
// Moving.

bool Move_Element_Nodes(Model3DZ& record, int16_t element, int32_t Axis, int16_t dist) {
  Face3DZ* face = FindFace(record, element);
  if (!face) return false;
  int16_t Node3DZ::*coord = AxisCoordinate(Axis);
  if (!coord) return false;
  // How often each node stands in the corner list: it moves that many times.
  std::vector<std::pair<int, int>> moves;
  const int n = face->NodeCount;
  for (int i = 0; i < n; ++i) {
    if (i > face->NodeIdx.UBound()) return false;
    const int node = face->NodeIdx(i);
    if (node >= record.Header.NumNodes || node > record.Nodes.UBound()) return false;
    auto it = std::find_if(moves.begin(), moves.end(), [&](const auto& m) { return m.first == node; });
    if (it == moves.end()) moves.emplace_back(node, 1);
    else ++it->second;
  }
  // Each corner adds dist once; the sums run one way, so the last one is the
  // farthest from the start.
  for (const auto& [node, times] : moves)
    if (!InInt16(record.Nodes(node).*coord + static_cast<long long>(times) * dist)) return false;
  for (const auto& [node, times] : moves)
    record.Nodes(node).*coord = static_cast<int16_t>(record.Nodes(node).*coord + times * dist);
  CheckAfterEdit(record, "Move_Element_Nodes");
  return true;
}

bool Nudge_Node_UpDown(Model3DZ& record, int16_t, int32_t Axis, int16_t dist) {
  EditPanel& panel = MainWindow().Panel();
  UpDownFace* updown = Axis == 30000   ? &panel.upd_4_x()
                       : Axis == 30001 ? &panel.upd_4_y()
                       : Axis == 30002 ? &panel.upd_4_z()
                                       : nullptr;
  if (!updown) return false;
  const long long value = static_cast<long long>(updown->Value()) + dist;
  if (value < std::min(updown->Min(), updown->Max()) || value > std::max(updown->Min(), updown->Max())) return false;
  // The up-down's change handler stores the value into the node.
  const bool stepped = RunStep([&] { updown->SetValue(static_cast<int32_t>(value)); });
  if (stepped) CheckAfterEdit(record, "Nudge_Node_UpDown");
  return stepped;
}

bool Move_All_Nodes(Model3DZ& record, int32_t Axis, int16_t dist) {
  if (!NodeTableSound(record)) return false;
  int16_t Node3DZ::*coord = AxisCoordinate(Axis);
  if (!coord) return false;
  const int n = record.Header.NumNodes;
  for (int i = 0; i < n; ++i) {
    if (!InInt16(static_cast<long long>(record.Nodes(i).*coord) + dist)) {
      Refuse(kMsgMoveOutOfRange);
      return false;
    }
  }
  for (int i = 0; i < n; ++i) record.Nodes(i).*coord = static_cast<int16_t>(record.Nodes(i).*coord + dist);
  CheckAfterEdit(record, "Move_All_Nodes");
  return true;
}

bool Rescale_Nodes(Model3DZ& record, double Factor) {
  if (!NodeTableSound(record)) return false;
  const int n = record.Header.NumNodes;
  auto scaled = [&](int16_t v, int16_t& out) {
    const double r = RoundHalfEven(static_cast<double>(v) * Factor);
    if (!std::isfinite(r) || r < INT16_MIN || r > INT16_MAX) return false;
    out = static_cast<int16_t>(r);
    return true;
  };
  std::vector<Node3DZ> result(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const Node3DZ& node = record.Nodes(i);
    Node3DZ& to = result[static_cast<size_t>(i)];
    to = node;
    if (!std::isfinite(Factor) || !scaled(node.X, to.X) || !scaled(node.Y, to.Y) || !scaled(node.Z, to.Z)) {
      Refuse(kMsgScaleOutOfRange);
      return false;
    }
  }
  for (int i = 0; i < n; ++i) record.Nodes(i) = result[static_cast<size_t>(i)];
  CheckAfterEdit(record, "Rescale_Nodes");
  return true;
}

// ---------------------------------------------------------------------------
// Node maintenance.

bool Append_Node(Model3DZ& record) {
  if (!NodeTableSound(record)) return false;
  if (record.Header.NumNodes >= kMaxNodes) {
    Refuse(kMsgNodeLimit);
    return false;
  }
  if (!FitsWith(record, 8)) {
    Refuse(kMsgFileFull);
    return false;
  }
  const int16_t count = static_cast<int16_t>(record.Header.NumNodes + 1);
  record.Nodes.Redim(count);
  record.Header.NumNodes = count;
  // The entry that was the spare may still hold a node that a deletion left.
  record.Nodes(count - 1) = Node3DZ{};
  CheckAfterEdit(record, "Append_Node");
  // Setting the value selects the node and shows it.
  UpDownFace& selector = MainWindow().Panel().upd_4_node();
  RunStep([&] { selector.SetMax(count - 1); });
  RunStep([&] { selector.SetValue(count - 1); });
  return true;
}

bool Remove_Unused_Nodes(Model3DZ& record, bool zero) {
  if (!NodeTableSound(record) || !ElementTablesSound(record)) return false;
  const int nodes = record.Header.NumNodes;
  const int elements = record.Header.NumElements;

  // The faces that are written, each with its corners.
  auto forEachCorner = [&](auto&& visit) {
    for (int e = 0; e < elements; ++e) {
      Element3DZ& el = record.Elements(e);
      const int faces = std::min<long long>(std::max<int>(el.FaceCount, 0), el.Faces.size());
      for (int f = 0; f < faces; ++f) {
        Face3DZ& face = el.Faces(f);
        if (face.Type == kTypeNull) continue;
        const int n = std::min<long long>(face.NodeCount, face.NodeIdx.size());
        for (int p = 0; p < n; ++p)
          if (!visit(face.NodeIdx(p))) return false;
      }
    }
    return true;
  };

  // A corner that names no node (the spare included) ends it before the
  // question: such a record is broken, and renumbering would break it more.
  std::vector<bool> used(static_cast<size_t>(nodes), false);
  const bool sound = forEachCorner([&](uint8_t node) {
    if (node >= nodes) return false;
    used[node] = true;
    return true;
  });
  if (!sound) return false;
  const int kept = static_cast<int>(std::count(used.begin(), used.end(), true));
  const int unused = nodes - kept;

  if (zero) {
    if (MsgBox(ZeroNodesQuestion(unused), MsgButtons::YesNo, MsgIcon::None, kTitleZeroNodes) != MsgAnswer::Yes)
      return false;
    for (int n = 0; n < nodes; ++n)
      if (!used[static_cast<size_t>(n)]) record.Nodes(n) = Node3DZ{};
    CheckAfterEdit(record, "Remove_Unused_Nodes");
    return true;
  }

  if (MsgBox(DeleteNodesQuestion(unused), MsgButtons::YesNo, MsgIcon::None, kTitleDeleteNodes) != MsgAnswer::Yes)
    return false;
  // A used node moves down by the number of unused nodes below it.
  std::vector<uint8_t> renumbered(256, 0);
  for (int n = 0, to = 0; n < nodes; ++n) {
    if (!used[static_cast<size_t>(n)]) continue;
    if (n < 256) renumbered[static_cast<size_t>(n)] = static_cast<uint8_t>(to);
    record.Nodes(to++) = record.Nodes(n);
  }
  record.Nodes.Redim(kept);
  record.Header.NumNodes = static_cast<int16_t>(kept);
  forEachCorner([&](uint8_t& node) {
    node = renumbered[node];
    return true;
  });
  CheckAfterEdit(record, "Remove_Unused_Nodes");
  RunStep([&] { MainWindow().Panel().upd_4_node().SetMax(kept - 1); });
  return true;
}

// ---------------------------------------------------------------------------
// Corner lists and face type.

bool Swap_Face_Nodes(Model3DZ& record, int16_t faceID, int16_t first, int16_t second) {
  Face3DZ* face = FindFace(record, faceID);
  if (!face) return false;
  const int n = face->NodeCount;
  if (first < 0 || first >= n || second < 0 || second >= n) return false;
  if (face->NodeIdx.UBound() < n - 1) return false;
  ExtendMap(face->XMap, face->NodeIdx);
  ExtendMap(face->YMap, face->NodeIdx);
  std::swap(face->NodeIdx(first), face->NodeIdx(second));
  std::swap(face->XMap(first), face->XMap(second));
  std::swap(face->YMap(first), face->YMap(second));
  CheckAfterEdit(record, "Swap_Face_Nodes");
  return true;
}

bool Add_Face_Node(Model3DZ& record, int16_t faceID) {
  Face3DZ* face = FindFace(record, faceID);
  if (!face) return false;
  if (IsFixedCorners(face->Type)) {
    Refuse(kMsgFixedCorners);
    return false;
  }
  if (face->NodeCount >= kMaxCorners) {
    Refuse(kMsgCornerLimit);
    return false;
  }
  if (face->Type != kTypeNull && record.Header.NumNodes < 1) {
    Refuse(kMsgNoNodes);
    return false;
  }
  const int count = face->NodeCount + 1;
  if (!FitsWith(record, StoredFaceLength(face->Action, face->Type, count) - StoredFaceLength(*face))) {
    Refuse(kMsgFileFull);
    return false;
  }
  face->NodeCount = static_cast<uint8_t>(count);
  face->NodeIdx.Redim(count);
  face->XMap.Redim(count);
  face->YMap.Redim(count);
  face->NodeIdx(count - 1) = 0;
  face->XMap(count - 1) = 0;
  face->YMap(count - 1) = 0;
  CheckAfterEdit(record, "Add_Face_Node");
  return true;
}

bool Delete_Face_Node(Model3DZ& record, int16_t faceID, int16_t position) {
  Face3DZ* face = FindFace(record, faceID);
  if (!face || position < 0) return false;
  if (IsFixedCorners(face->Type)) {
    Refuse(kMsgFixedCorners);
    return false;
  }
  const int n = face->NodeCount;
  if (n == 3) {
    Refuse(kMsgCannotDeletePints);
    return false;
  }
  if (n == 0) {
    Refuse(kMsgNoCornerLeft);
    return false;
  }
  if (face->NodeIdx.UBound() < n - 1) return false;
  ExtendMap(face->XMap, face->NodeIdx);
  ExtendMap(face->YMap, face->NodeIdx);
  for (int i = position; i <= n - 2; ++i) {
    face->NodeIdx(i) = face->NodeIdx(i + 1);
    face->XMap(i) = face->XMap(i + 1);
    face->YMap(i) = face->YMap(i + 1);
  }
  face->NodeCount = static_cast<uint8_t>(n - 1);
  face->NodeIdx.Redim(n - 1);
  face->XMap.Redim(n - 1);
  face->YMap.Redim(n - 1);
  CheckAfterEdit(record, "Delete_Face_Node");
  return true;
}

bool Set_Face_Type(Model3DZ& record, int16_t row, int16_t faceID) {
  if (row < -1) return false;
  Face3DZ* face = FindFace(record, faceID);
  if (!face) return false;
  const uint8_t type = TypeOfRow(row);
  const TypeShape shape = ShapeAfterTypeChange(type, face->NodeCount);
  const int nodes = record.Header.NumNodes;
  if (type != kTypeNull && nodes < 1) {
    Refuse(kMsgNoNodes);
    return false;
  }
  if (!FitsWith(record, StoredFaceLength(face->Action, type, shape.count) - StoredFaceLength(*face))) {
    Refuse(kMsgFileFull);
    return false;
  }
  face->Type = type;
  face->NodeCount = static_cast<uint8_t>(shape.count);
  face->NodeIdx.Redim(shape.count);
  if (shape.xmap) face->XMap.Redim(shape.count);
  if (shape.ymap) face->YMap.Redim(shape.count);
  // Corners the change brings into view (a line's third corner, a NULL
  // face's old ones) may name nodes that were deleted since.
  if (type != kTypeNull)
    for (int k = 0; k < shape.count; ++k) face->NodeIdx(k) = ExistingNode(face->NodeIdx(k), nodes);
  CheckAfterEdit(record, "Set_Face_Type");
  return true;
}

bool Reset_Face_Nodes(Model3DZ& record, int16_t element, int16_t faceIndex) {
  if (element < 0 || element >= record.Header.NumElements || element > record.Elements.UBound()) return false;
  Element3DZ& el = record.Elements(element);
  if (faceIndex < 0 || faceIndex >= el.FaceCount || faceIndex > el.Faces.UBound()) return false;
  Face3DZ& face = el.Faces(faceIndex);
  const TypeShape shape = ShapeAfterTypeChange(face.Type, 0);
  const int nodes = record.Header.NumNodes;
  if (face.Type != kTypeNull && nodes < 1) {
    Refuse(kMsgNoNodes);
    return false;
  }
  if (!FitsWith(record, StoredFaceLength(face.Action, face.Type, shape.count) - StoredFaceLength(face))) {
    Refuse(kMsgFileFull);
    return false;
  }
  auto fresh = [&](CornerList& list, bool nodeNumbers) {
    list = CornerList(static_cast<size_t>(shape.count) + 1);
    // A line's ends both start on node 0.
    if (face.Type == kTypeLine) return;
    for (int k = 0; k < shape.count; ++k)
      list(k) = nodeNumbers ? ExistingNode(k, nodes) : static_cast<uint8_t>(k);
  };
  face.NodeCount = static_cast<uint8_t>(shape.count);
  fresh(face.NodeIdx, true);
  if (shape.xmap) fresh(face.XMap, false);
  if (shape.ymap) fresh(face.YMap, false);
  if (face.Type != kTypeGouraudPoly) face.Att1 = 0;
  if (shape.ymap) face.Att2 = 0;
  CheckAfterEdit(record, "Reset_Face_Nodes");
  return true;
}

// ---------------------------------------------------------------------------
// Duplicating.

namespace {

// The copy of a face as its type stores it, in a fresh entry: a copy never
// takes over what a face deleted earlier left in the entry.
Face3DZ CopyOfFace(const Face3DZ& src) {
  Face3DZ copy;
  copy.Type = src.Type;
  int count = src.NodeCount;
  bool xmap = true, ymap = true, att1 = true, att2 = true;
  switch (src.Type) {
    case kTypeLine: count = 2; xmap = ymap = att2 = false; break;
    case kTypeHardpoint: count = 1; xmap = ymap = att2 = false; break;
    case kTypeColouredPoly: xmap = ymap = att2 = false; break;
    case kTypeGouraudPoly: ymap = att1 = att2 = false; break;
    default: break;
  }
  copy.NodeCount = static_cast<uint8_t>(count);
  auto copyList = [&](CornerList& to, const CornerList& from) {
    to.Redim(count);
    for (int k = 0; k < count; ++k) to(k) = EntryOr0(from, k);
  };
  copyList(copy.NodeIdx, src.NodeIdx);
  if (xmap) copyList(copy.XMap, src.XMap);
  if (ymap) copyList(copy.YMap, src.YMap);
  if (att1) copy.Att1 = src.Att1;
  if (att2) copy.Att2 = src.Att2;
  copy.Next = src.Next;
  // A type 7..254 is stored only behind an action code; without one the
  // copy would read back as something else.
  if (NeedsActionPrefix(src.Type)) {
    copy.Action = src.Action;
    copy.Flag = src.Flag;
  }
  return copy;
}

// Whether a new face can take the ID and the file the bytes; says why not.
bool CanAddFace(const Model3DZ& rec, int id, long long growth) {
  const char* why = id > INT16_MAX ? kMsgFaceIDLimit
                    : IDInUse(rec, id) ? kMsgFaceIDTaken
                    : !FitsWith(rec, growth) ? kMsgFileFull
                    : nullptr;
  if (why) Refuse(why);
  return !why;
}

}  // namespace

bool Duplicate_Face(Model3DZ& record, bool toPB, int16_t Source) {
  FaceRef src{};
  Face3DZ* source = FindFace(record, Source, &src);
  if (!source) return false;
  if (NeedsActionPrefix(source->Type) && !IsStorableAction(source->Action)) {
    Refuse(kMsgCopyNeedsAction);
    return false;
  }
  Face3DZ copy = CopyOfFace(*source);
  const long long length = StoredFaceLength(copy);

  if (toPB) {
    Element3DZ& el = record.Elements(src.element);
    if (el.FaceCount >= kMaxFacesPerElement) {
      Refuse(kMsgPiggybackLimit);
      return false;
    }
    const int id = src.element * 100 + el.FaceCount;
    if (!CanAddFace(record, id, length)) return false;
    const int16_t count = static_cast<int16_t>(el.FaceCount + 1);
    el.Faces.Redim(count);
    el.FaceCount = count;
    copy.ID = static_cast<int16_t>(id);
    el.Faces(count - 1) = std::move(copy);
    CheckAfterEdit(record, "Duplicate_Face");
    return true;
  }

  if (!ElementTablesSound(record)) return false;
  const int d = record.Header.NumElements;
  if (d >= kMaxElements) {
    Refuse(kMsgElementLimit);
    return false;
  }
  // A plane, a link and an offset, the face and the element's end byte.
  if (!CanAddFace(record, d * 100, 12 + 2 + 2 + length + 1)) return false;
  const int id = d * 100;
  const Plane3DZ plane = record.Planes(src.element);
  record.Header.NumElements = static_cast<int16_t>(d + 1);
  record.Elements.Redim(d + 1);
  record.Planes.Redim(d + 1);
  record.RSLinks.Redim(d + 1);
  record.ElemOffset.Redim(d + 1);
  Element3DZ added;
  added.FaceCount = 1;
  added.Faces.Redim(1);
  copy.ID = static_cast<int16_t>(id);
  added.Faces(0) = std::move(copy);
  record.Elements(d) = std::move(added);
  record.Planes(d) = plane;
  // Nothing links to the new element, and it links to nothing: the entry may
  // still hold the links of an element deleted earlier.
  record.RSLinks(d) = RSLink{kNoLink, kNoLink};
  record.ElemOffset(d) = 0;
  CheckAfterEdit(record, "Duplicate_Face");
  return true;
}

// ---------------------------------------------------------------------------
// Deleting.

bool Remove_Element(Model3DZ& record, int16_t elem) {
  const int d = DecodeFaceID(elem).element;
  const int count = record.Header.NumElements;
  if (count <= 1) return false;
  if (d < 0 || d >= count || !ElementTablesSound(record)) return false;
  for (int i = d; i <= count - 2; ++i) {
    record.Elements(i) = record.Elements(i + 1);
    record.Planes(i) = record.Planes(i + 1);
    record.RSLinks(i) = record.RSLinks(i + 1);
    Element3DZ& el = record.Elements(i);
    const int faces = std::min<long long>(std::max<int>(el.FaceCount, 0), el.Faces.size());
    for (int j = 0; j < faces; ++j) el.Faces(j).ID = static_cast<int16_t>(i * 100 + j);
  }
  const int16_t left = static_cast<int16_t>(count - 1);
  record.Header.NumElements = left;
  record.Elements.Redim(left);
  record.Planes.Redim(left);
  record.RSLinks.Redim(left);
  record.ElemOffset.Redim(left);
  record.RSRoot.Back = RenumberedLink(record.RSRoot.Back, d);
  record.RSRoot.Front = RenumberedLink(record.RSRoot.Front, d);
  for (int i = 0; i < left; ++i) {
    RSLink& link = record.RSLinks(i);
    link.Back = RenumberedLink(link.Back, d);
    link.Front = RenumberedLink(link.Front, d);
  }
  CheckAfterEdit(record, "Remove_Element");
  return true;
}

bool Remove_Face(Model3DZ& record, int16_t elem) {
  const FaceRef ref = DecodeFaceID(elem);
  const int e = ref.element, f = ref.face;
  if (e < 0 || e >= record.Header.NumElements || e > record.Elements.UBound()) return false;
  Element3DZ& el = record.Elements(e);
  const int count = el.FaceCount;
  if (count <= 1) return false;
  if (f < 0 || f >= count || el.Faces.UBound() < count) return false;
  for (int i = f; i <= count - 2; ++i) {
    el.Faces(i) = el.Faces(i + 1);
    el.Faces(i).ID = static_cast<int16_t>(e * 100 + i);
  }
  el.FaceCount = static_cast<int16_t>(count - 1);
  el.Faces.Redim(count - 1);
  CheckAfterEdit(record, "Remove_Face");
  return true;
}

}  // namespace wv
