#pragma once
// Drawing one part file (module Mod_3DZ_Draw): its nodes, its faces in element
// order or in rendering-sequence order, the selected face, the outline pass
// and the move gizmo. The same drawing serves the picking passes, with face
// IDs, node numbers and gizmo axis codes on the name stack.
//
// Everything is immediate mode and every GL state a step sets persists into
// the next step, so the order of the calls is the behaviour. The selection,
// the edited slot, the display states and the camera come from the document
// being drawn, the display options from the installed ViewOptions, both read
// at every use.

#include <cstdint>

#include "base/face_id.h"
#include "model/records.h"

namespace wv {

class model;

// The Rendering Sequence check mark as Draw_3DZ last saw it. It decides the
// depth test: switched off when the mark becomes checked, on when it is
// cleared. Kept for the program's lifetime.
extern bool RSShown;

// The pick name of geometry that is not pickable where it is drawn: a part
// file starts with it on the name stack and loads it again after its nodes,
// so that faces on the tabs that pick no faces, faces on the Nodes tab and
// the faces of the slots not being edited name nothing. No face ID, node
// number or handle code is this large.
inline constexpr uint32_t kNoPickName = 0xFFFFFFFFu;

// A world position in GL order: x the length, y the span, z the height.
struct WorldPoint {
  int16_t x = 0;
  int16_t y = 0;
  int16_t z = 0;
};

// Where a node of the part file lies when the file is drawn at the placement
// offset: node + offset, plus the pivot of the node's part when it belongs to
// one. Every sum is a 16-bit sum; one that overflows, or a part number with no
// part record, throws Failure.
WorldPoint World_Position(const Model3DZ& rec, const Node3DZ& node, const Node3DZ& offset);

// One part file of the document at its placement offset. Nothing for a
// record that is not Loaded. A step that fails is skipped and the drawing
// goes on.
void Draw_3DZ(const model& doc, const Model3DZ& rec, const Node3DZ& offset);

// How GL draws front faces at the moment a polygon is sent: filled, or as
// lines (or points).
enum class FrontFaces { Filled, Unfilled };

// The front-face polygon mode GL has now.
FrontFaces CurrentFrontFaces();

// One face, found in rec by the element and face index its ID encodes (only
// face.ID is looked at). Lines and NULL faces draw nothing; a hardpoint is a
// black round point; a polygon is drawn when its action code's display state
// matches, with the colour, polygon mode and texture state the caller set.
// The first failure ends the call, with its matrix popped; a polygon whose
// corners cannot all be placed draws nothing.
void Draw_Face(const model& doc, const Model3DZ& rec, const Face3DZ& face, const Node3DZ& offset);
// The same for the face with that ID.
void Draw_Face(const model& doc, const Model3DZ& rec, int16_t faceID, const Node3DZ& offset);
// The same for a caller that has taken the ID apart already (where is what
// DecodeFaceID answers for faceID) and knows the polygon mode it set.
void Draw_Face(const model& doc, const Model3DZ& rec, FaceRef where, int16_t faceID, const Node3DZ& offset,
               FrontFaces front);

// The nodes as points, when View > Nodes is checked; the selected node of the
// edited slot orange and larger. The first failure ends the call.
void Draw_Nodes(const model& doc, const Model3DZ& rec, const Node3DZ& offset);

}  // namespace wv
