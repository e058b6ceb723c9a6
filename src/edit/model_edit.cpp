// The document's editing and measuring methods: each hands the record of the
// slot being edited to an operation of Mod_3DZ_Edit; the measures look at
// every slot.

#include <algorithm>

#include "base/face_id.h"
#include "base/failure.h"
#include "edit/mod_3dz_edit.h"
#include "model/main_window_hooks.h"
#include "model/model.h"

namespace wv {

namespace {

// The record that edits act on: the slot being edited of a .3dz model.
Model3DZ* EditedRecord(model& m) {
  if (m.M_Type != kModel3DZ || m.m_curr3dz < 0 || m.m_curr3dz >= m.SlotCount()) return nullptr;
  return &m.Slot3DZ(m.m_curr3dz);
}

// The edits on the selected face need a selection.
Model3DZ* RecordWithSelection(model& m) { return m.m_currelem == -1 ? nullptr : EditedRecord(m); }

// One coordinate in the three records that place a node.
struct Coordinate {
  int16_t Node3DZ::*node;
  int16_t Part3DZ::*part;
};

int16_t Saturated16(long long v) { return static_cast<int16_t>(std::clamp<long long>(v, INT16_MIN, INT16_MAX)); }

// The positions are summed in a wider type: a model near the edge of the
// 16-bit range measures what it spans, given as the nearest 16-bit value,
// rather than failing half-way.
int16_t Measure(const model& m, Coordinate c, bool all, int32_t result) {
  if (m.M_Type != kModel3DZ || m.SlotCount() == 0) return 0;
  long long lo = 0, hi = 0;
  const int first = all ? 0 : m.m_curr3dz;
  const int last = all ? kLastPartSlot : m.m_curr3dz;
  const Model3DZ& main = m.Slot3DZ(0);
  for (int s = std::max(first, 0); s <= last && s < m.SlotCount(); ++s) {
    const Model3DZ& rec = m.Slot3DZ(s);
    const long long offset = s <= main.SpecialPts.UBound() ? main.SpecialPts(s).*c.node : 0;
    const long long nodes = std::min<long long>(rec.Header.NumNodes, rec.Nodes.size());
    for (long long i = 0; i < nodes; ++i) {
      const Node3DZ& node = rec.Nodes(i);
      long long v = node.*c.node + offset;
      // As the drawing places it: a part number that names no part entry
      // adds no pivot.
      if (node.B != 0 && node.B - 1 >= 0 && node.B - 1 <= rec.Parts.UBound()) v += rec.Parts(node.B - 1).*c.part;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  if (result == 0) return Saturated16(lo);
  if (result == 1) return Saturated16(hi);
  return Saturated16(hi - lo);
}

}  // namespace

void model::RecalcNormal(int16_t) {}

bool model::MoveElement(int16_t element, int32_t Axis, int16_t dist) {
  Model3DZ* rec = EditedRecord(*this);
  return rec && Move_Element_Nodes(*rec, element, Axis, dist);
}

bool model::MoveNode(int16_t node, int32_t Axis, int16_t dist) {
  Model3DZ* rec = EditedRecord(*this);
  return rec && Nudge_Node_UpDown(*rec, node, Axis, dist);
}

bool model::MoveAllNodes(int32_t Axis, int16_t dist) {
  Model3DZ* rec = EditedRecord(*this);
  return rec && Move_All_Nodes(*rec, Axis, dist);
}

bool model::Rescale(double Factor) {
  Model3DZ* rec = EditedRecord(*this);
  return rec && Rescale_Nodes(*rec, Factor);
}

bool model::RemoveNodes(bool zero) {
  Model3DZ* rec = EditedRecord(*this);
  return rec && Remove_Unused_Nodes(*rec, zero);
}

bool model::AddNode() {
  Model3DZ* rec = EditedRecord(*this);
  return rec && Append_Node(*rec);
}

int16_t model::GetSpan(bool all, int32_t result) const { return Measure(*this, {&Node3DZ::Y, &Part3DZ::Y}, all, result); }

int16_t model::GetLength(bool all, int32_t result) const {
  return Measure(*this, {&Node3DZ::X, &Part3DZ::X}, all, result);
}

int16_t model::GetHeight(bool all, int32_t result) const {
  return Measure(*this, {&Node3DZ::Z, &Part3DZ::Z}, all, result);
}

bool model::SwapNodes(int16_t node1, int16_t node2) {
  Model3DZ* rec = RecordWithSelection(*this);
  return rec && Swap_Face_Nodes(*rec, m_currelem, node1, node2);
}

bool model::AddNodeToElement() {
  Model3DZ* rec = RecordWithSelection(*this);
  return rec && Add_Face_Node(*rec, m_currelem);
}

bool model::DeleteNodeFromElement(int16_t node) {
  Model3DZ* rec = RecordWithSelection(*this);
  return rec && Delete_Face_Node(*rec, m_currelem, node);
}

bool model::Duplicate_Element(bool toPB, int16_t Source) {
  Model3DZ* rec = Source == -1 ? nullptr : EditedRecord(*this);
  return rec && Duplicate_Face(*rec, toPB, Source);
}

namespace {

// Sets a selector of the Elements page; its change handler may run.
void SetSelector(UpDownFace& updown, int value) {
  RunStep([&] { updown.SetValue(value); });
}

}  // namespace

bool model::Delete_Element(int16_t elem) {
  Model3DZ* rec = elem == -1 ? nullptr : EditedRecord(*this);
  if (!rec) return false;
  const bool removed = Remove_Element(*rec, elem);
  const FaceRef ref = DecodeFaceID(elem);
  const int last = rec->Header.NumElements - 1;
  EditPanel& panel = MainWindow().Panel();
  if (ref.element > last && last >= 0) {
    m_currelem = static_cast<int16_t>(last * 100);
    SetSelector(panel.upd_3_pb(), 0);
    SetSelector(panel.upd_3_elem(), last);
  } else if (removed && ref.face >= rec->Elements(ref.element).FaceCount) {
    // The element that moved into place has fewer faces than the index that
    // was selected: the selection keeps naming a face.
    const int face = rec->Elements(ref.element).FaceCount - 1;
    m_currelem = static_cast<int16_t>(ref.element * 100 + face);
    SetSelector(panel.upd_3_pb(), face);
  }
  WriteInfo(1);
  WriteInfo(3);
  return removed;
}

bool model::Delete_Piggyback(int16_t elem) {
  Model3DZ* rec = elem == -1 ? nullptr : EditedRecord(*this);
  if (!rec) return false;
  const bool removed = Remove_Face(*rec, elem);
  if (removed) {
    const FaceRef ref = DecodeFaceID(elem);
    const int last = rec->Elements(ref.element).FaceCount - 1;
    if (ref.face > last) {
      m_currelem = static_cast<int16_t>(ref.element * 100 + last);
      SetSelector(MainWindow().Panel().upd_3_pb(), last);
    }
  }
  WriteInfo(1);
  WriteInfo(3);
  return removed;
}

bool model::ChangeType(int16_t newtype) {
  Model3DZ* rec = RecordWithSelection(*this);
  return rec && Set_Face_Type(*rec, newtype, m_currelem);
}

}  // namespace wv
