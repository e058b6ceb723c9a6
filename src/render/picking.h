#pragma once
// Picking: the scene is drawn once more, in OpenGL's selection mode, through a
// small box around the mouse, and the hit records name what lies under it.
// The names are the ones the drawing loads (mod_3dz_draw.h): face IDs on the
// Elements tab and node numbers on the Nodes tab, both only in the slot being
// edited, and the move gizmo's axis codes while Tools > Move is checked.
//
// X and Y are the mouse position in the 3D view's device pixels, counted from
// its top left corner: the pixels its viewport is made of.

#include <cstdint>
#include <span>
#include <vector>

namespace wv {

class model;

// model.ProcessSelection: on the Nodes tab the first node under a 4-pixel box
// becomes the selected node and the value of upd_4_node; on every other tab
// the face nearest to the eye under a 2-pixel box becomes the selected face
// and the values of upd_3_elem and upd_3_pb. A click that hits nothing the tab
// picks clears both selections; one that hits only gizmo handles keeps them.
// Then a normal frame shows the result. Nothing at all while no model is
// loaded.
void ProcessSelection(model& doc, int16_t X, int16_t Y);

// model.ProcessSelectionMove: the gizmo handle under a 6-pixel box becomes the
// move axis through the axis menu's handler (ModifyAxis follows); when no
// handle is hit nothing changes. Then a normal frame. Nothing at all while no
// model is loaded.
void ProcessSelectionMove(model& doc, int16_t X, int16_t Y);

// One hit record of a selection buffer: its minimum depth and the name on top
// of its name stack.
struct HitRecord {
  uint32_t minDepth = 0;
  uint32_t name = 0;
};

// The first `count` hit records of a selection buffer, as far as they lie
// wholly inside it; none for a count of 0 or less (-1 is an overflow).
std::vector<HitRecord> HitRecords(std::span<const uint32_t> buffer, int count);

// What the records of a face or node pick select.
struct SelectionResult {
  enum class Kind {
    Clear,  // nothing the tab picks was hit: no face, no node
    Keep,   // gizmo handles and nothing the tab picks: the selection stays
    Node,
    Face,
  };
  Kind kind = Kind::Clear;
  int16_t name = -1;
};

// On the Nodes tab the first node record in buffer order; elsewhere the face
// record with the smallest minimum depth (compared unsigned, the earlier of
// equal depths).
SelectionResult EvaluateSelection(std::span<const HitRecord> hits, bool nodesTab);

// The handle a press chooses: the last handle record in buffer order; 0 when
// no handle was hit.
int16_t EvaluateSelectionMove(std::span<const HitRecord> hits);

}  // namespace wv
