/*
 * Turns one text value into a store in a part-file record, all or nothing for a refused value or
 * index. model::UpdateInfo picks the current slot and calls Update_Field, which runs Store as a
 * step; Store uses the field code to choose the target and the width. The lookup helpers throw
 * through Refuse before anything is written, and the step turns that into a false answer. Only a
 * successful store is followed by CheckAfterEdit.
 */
#include "edit/update_field.h"

#include <algorithm>
#include <array>

#include "base/face_id.h"
#include "base/failure.h"
#include "base/numeric.h"
#include "base/text.h"
#include "edit/mod_3dz_edit.h"
#include "model/main_window_hooks.h"
#include "model/model.h"
#include "model/record_check.h"

namespace wv {

namespace {

[[noreturn]] void Refuse(const char* why) { throw Failure(why); }

// Parts holds one entry fewer than NumParts says: with NumParts 4, indexes 0 to 2 are accepted and
// 3 is refused.
Part3DZ& PartAt(Model3DZ& record, int16_t i) {
  if (i < 0 || i > record.Header.NumParts - 2) Refuse("No such part");
  return record.Parts(i);
}

Plane3DZ& PlaneAt(Model3DZ& record, int16_t i) {
  if (i < 0 || i >= record.Header.NumElements) Refuse("No such element");
  return record.Planes(i);
}

Node3DZ& NodeAt(Model3DZ& record, int16_t i) {
  if (i < 0 || i >= record.Header.NumNodes) Refuse("No such node");
  return record.Nodes(i);
}

// The element is checked before it is indexed. The face is checked against FaceCount, not the
// list's bound, because the list can hold a spare entry past the last face.
Face3DZ& FaceAt(Model3DZ& record, FaceRef ref) {
  if (ref.element < 0 || ref.element >= record.Header.NumElements) Refuse("No such element");
  Element3DZ& element = record.Elements(ref.element);
  if (ref.face < 0 || ref.face >= element.FaceCount) Refuse("No such face");
  return element.Faces(ref.face);
}

// A corner of the face in one of its lists; a list the face lacks, or one
// too short for the corner, has no entry to store into.
uint8_t& CornerAt(Face3DZ& face, CornerList& list, int16_t j) {
  // Redim(n) leaves an upper bound of n, one entry more than the corners, so the NodeCount test is
  // what keeps out j == NodeCount.
  if (j < 0 || j >= face.NodeCount || j > list.UBound()) Refuse("No such corner");
  return list(j);
}

// No terminator is stored: "ABC" becomes those three letters and 11 blanks, and a 16-character
// name loses its last two.
std::array<char, kTextureNameLength> FixedText14(const std::string& text) {
  std::array<char, kTextureNameLength> name;
  name.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), name.size()), name.begin());
  return name;
}

// A new type that is a line or a hardpoint, or that replaces one, gets the
// default corners of its type.
void StoreType(Model3DZ& record, FaceRef ref, Face3DZ& face, uint8_t type) {
  const uint8_t old = face.Type;
  if (type == old) return;
  // Reset_Face_Nodes gets only the face's position, so the new type must already be in the record
  // when it runs.
  face.Type = type;
  if (old >= kTypeColouredPoly && type >= kTypeColouredPoly) return;
  if (!Reset_Face_Nodes(record, ref.element, ref.face)) {
    // A type without its corners would not save as it reads.
    face.Type = old;
    Refuse("Corners not reset");
  }
}

// The lists the face's type stores follow a new corner count (new entries 0).
void StoreNodeCount(Face3DZ& face, uint8_t count) {
  // Raising the count from 3 to 4 leaves corner 3 on node 0 until kFieldCornerNode sets it.
  face.NodeCount = count;
  face.NodeIdx.Redim(count);
  // These tests mirror the file layout: a coloured polygon stores nodes only, a Gouraud one adds
  // XMap, and the fully mapped types add YMap too.
  const bool xmap = face.Type != kTypeLine && face.Type != kTypeHardpoint && face.Type != kTypeColouredPoly &&
                    face.Type != kTypeNull;
  const bool ymap = xmap && face.Type != kTypeGouraudPoly;
  if (xmap) face.XMap.Redim(count);
  if (ymap) face.YMap.Redim(count);
}

void Store(Model3DZ& record, int32_t field, const std::string& value, int16_t i, int16_t j) {
  // Called only by the cases that need a number, so a texture name is never parsed as one.
  auto number = [&] { return Val(value); };
  // Relies on the face codes being consecutive. For them i is a packed face ID, not a list index,
  // and must be decoded first.
  if (field >= kFieldAction && field <= kFieldAtt2) {
    const FaceRef ref = DecodeFaceID(i);
    Face3DZ& face = FaceAt(record, ref);
    switch (field) {
      case kFieldAction: face.Action = ToByte(number()); break;
      case kFieldFlag: face.Flag = ToByte(number()); break;
      case kFieldType: StoreType(record, ref, face, ToByte(number())); break;
      case kFieldNodeCount: StoreNodeCount(face, ToByte(number())); break;
      case kFieldCornerNode: {
        const uint8_t node = ToByte(number());
        // A byte can name nodes the record lacks: with NumNodes 8, node 7 is stored and 8 is
        // refused.
        if (node >= record.Header.NumNodes) Refuse("No such node");
        CornerAt(face, face.NodeIdx, j) = node;
        break;
      }
      case kFieldXMap:
        CornerAt(face, face.XMap, j) = ToByte(number());
        // Runs after the store so that the repaint shows the new mapping.
        MainWindow().Draw_Texture_Map(record);
        break;
      case kFieldYMap:
        CornerAt(face, face.YMap, j) = ToByte(number());
        MainWindow().Draw_Texture_Map(record);
        break;
      case kFieldAtt1: face.Att1 = ToByte(number()); break;
      case kFieldAtt2: face.Att2 = ToByte(number()); break;
      default: break;
    }
    return;
  }
  switch (field) {
    case kFieldRadius: record.Header.Radius = ToInt16(number()); break;
    case kFieldTextureName: record.Header.TextureName = FixedText14(value); break;
    case kFieldPartCode: PartAt(record, i).Code = ToByte(number()); break;
    case kFieldPartNum: PartAt(record, i).Num = ToByte(number()); break;
    case kFieldPartX: PartAt(record, i).X = ToInt16(number()); break;
    case kFieldPartY: PartAt(record, i).Y = ToInt16(number()); break;
    case kFieldPartZ: PartAt(record, i).Z = ToInt16(number()); break;
    case kFieldPlaneNX: PlaneAt(record, i).NX = ToInt16(number()); break;
    case kFieldPlaneNY: PlaneAt(record, i).NY = ToInt16(number()); break;
    case kFieldPlaneNZ: PlaneAt(record, i).NZ = ToInt16(number()); break;
    case kFieldPlaneD: PlaneAt(record, i).D = ToInt32(number()); break;
    case kFieldPlaneB: PlaneAt(record, i).B = ToInt16(number()); break;
    case kFieldNodeX: NodeAt(record, i).X = ToInt16(number()); break;
    case kFieldNodeY: NodeAt(record, i).Y = ToInt16(number()); break;
    case kFieldNodeZ: NodeAt(record, i).Z = ToInt16(number()); break;
    case kFieldNodeB: NodeAt(record, i).B = ToInt16(number()); break;
    default: Refuse("No such field");
  }
}

}  // namespace

bool Update_Field(Model3DZ& record, int32_t field, const std::string& value, int16_t i, int16_t j) {
  const bool stored = RunStep([&] { Store(record, field, value, i, j); });
  if (stored) CheckAfterEdit(record, "Update_Field");
  return stored;
}

bool model::UpdateInfo(int32_t field, const std::string& value, int16_t i, int16_t j) {
  if (M_Type != kModel3DZ) return false;
  // Stays false if the step fails before the assignment, for instance while the slot is being
  // fetched.
  bool stored = false;
  RunStep([&] { stored = Update_Field(Slot3DZ(m_curr3dz), field, value, i, j); });
  return stored;
}

}  // namespace wv
