#pragma once
// The editing operations on one part file (module Mod_3DZ_Edit): moving
// nodes, node maintenance, corner lists and face types, duplicating and
// deleting faces and elements. Each takes the record of the part slot being
// edited and changes it in place.
//
// Every operation leaves a record that the writer saves and the reader gives
// back (see model/record_check.h). One that would break that, or that would
// leave the range of a field, is refused as a whole: it changes nothing and
// answers false, and where the user asked for it with a button it says why
// in a message box. A face ID that names no face, or a position outside the
// face, is refused the same way without a message: the window passes the
// selection, and only a stale selection gets there.
//
// The answer is true when the operation was carried out, whether or not that
// changed a value; false when it was not, and then the record is as it was.
// An axis code that is none of 30000 X, 30001 Y and 30002 Z moves nothing.

#include <cstdint>
#include <string>

#include "model/records.h"

namespace wv {

// The messages of the operations. The question boxes have the titles below;
// every other box is titled "Wirevane", with an OK button and no icon.
inline constexpr const char* kMsgCannotDeletePints =
    "Cannot Delete Any More Pints.  Hmm. Pints.  Beer.  No wonder this thing never gets finished!";
inline constexpr const char* kTitleZeroNodes = "Zero Nodes?";
inline constexpr const char* kTitleDeleteNodes = "Delete Nodes?";

inline constexpr const char* kMsgMoveOutOfRange =
    "Cannot move the nodes: a coordinate would leave the range -32768 to 32767. Nothing was moved.";
inline constexpr const char* kMsgScaleOutOfRange =
    "Cannot rescale: a coordinate would leave the range -32768 to 32767. Nothing was scaled.";
inline constexpr const char* kMsgNodeLimit = "Cannot add another node: a part file holds at most 32767 nodes.";
inline constexpr const char* kMsgFileFull =
    "Cannot make this change: the part file would grow past the 32767 bytes that a .3dz file can hold.";
inline constexpr const char* kMsgCornerLimit = "Cannot add another corner: a face holds at most 255 corners.";
inline constexpr const char* kMsgFixedCorners =
    "A line always has two corners and a hardpoint one: only a polygon's corners can be added or deleted.";
inline constexpr const char* kMsgNoCornerLeft = "This face has no corner left to delete.";
inline constexpr const char* kMsgNoNodes = "This part file has no nodes for the face's corners: add a node first.";
inline constexpr const char* kMsgElementLimit =
    "Cannot add another element: a part file holds at most 255 elements, the most its rendering sequence can "
    "name.";
inline constexpr const char* kMsgPiggybackLimit =
    "Cannot add another piggyback: an element holds at most 100 faces, the most its face IDs can tell apart.";
inline constexpr const char* kMsgFaceIDLimit = "Cannot add the face: its face ID would pass 32767.";
inline constexpr const char* kMsgFaceIDTaken = "Cannot add the face: another face already has its face ID.";
inline constexpr const char* kMsgCopyNeedsAction =
    "Cannot copy this face: its type can only be saved behind an action code, and the face has none.";

// The questions of Remove_Unused_Nodes for that many unused nodes.
std::string ZeroNodesQuestion(int unused);
std::string DeleteNodesQuestion(int unused);

// The most faces an element holds: face IDs tell face indices 0 to 99 apart.
inline constexpr int kMaxFacesPerElement = 100;
// The most elements a part file holds: links name elements 0 to 254.
inline constexpr int kMaxElements = 255;
inline constexpr int kMaxNodes = 32767;
inline constexpr int kMaxCorners = 255;

// The stored coordinate an axis code moves (30000 X, 30001 Y, 30002 Z), or
// null for any other code.
int16_t Node3DZ::*AxisCoordinate(int32_t axis);

// The type code of a row of the type list: rows 0 to 5 are types 1 to 6, row
// -1 (no row chosen) type 0, row 6 and above the NULL type 255.
uint8_t TypeOfRow(int row);

// ---- moving (silent: they run on every step of a mouse drag) ----

// Adds dist to that coordinate of the node of every corner of the face,
// corner by corner (a node at two corners moves twice). Refused when a
// coordinate would leave 16 bits or a corner names no node.
bool Move_Element_Nodes(Model3DZ& record, int16_t element, int32_t Axis, int16_t dist);

// Steps the Nodes page's up-down of the axis (upd_4_x, upd_4_y, upd_4_z) by
// dist; its change handler stores the value into the node that the page
// shows. The node argument is not consulted. Refused, with the up-down left
// as it is, when the sum leaves the up-down's range (and so while no window
// is installed, whose stand-in up-downs hold 0 to 0).
bool Nudge_Node_UpDown(Model3DZ& record, int16_t node, int32_t Axis, int16_t dist);

// ---- moving and scaling the whole part (the Centre Mover page) ----

// Adds dist to that coordinate of every node; part pivots, placements and
// planes stay. Refused with kMsgMoveOutOfRange when any node would leave 16
// bits.
bool Move_All_Nodes(Model3DZ& record, int32_t Axis, int16_t dist);

// X, then Y, then Z of every node times the factor, rounded half to even.
// Refused with kMsgScaleOutOfRange when any product leaves 16 bits or the
// factor is not a finite number.
bool Rescale_Nodes(Model3DZ& record, double Factor);

// ---- node maintenance (the Nodes page) ----

// Appends node NumNodes at the origin on the fixed body, then sets the
// maximum and the value of the node selector to it (which selects it).
bool Append_Node(Model3DZ& record);

// Asks, then sets every node that no written face uses to zero (zero) or
// deletes those nodes, closes the gaps and renumbers the corners of the
// written faces; after a deletion the node selector's maximum follows the new
// count. NULL faces use no node and keep their corner numbers. Answering No
// changes nothing and answers false; so does a corner that names no node,
// without a question.
bool Remove_Unused_Nodes(Model3DZ& record, bool zero);

// ---- corner lists and face type (the Elements page) ----

// Exchanges two corners, each with its node and both map values. Map lists
// that are missing or short are first filled up with zeros to the node list's
// length. Refused (silently) when a position lies outside the face.
bool Swap_Face_Nodes(Model3DZ& record, int16_t faceID, int16_t first, int16_t second);

// Appends a corner on node 0 with map values 0; all three lists end up with
// NodeCount + 1 entries.
bool Add_Face_Node(Model3DZ& record, int16_t faceID);

// Removes a corner (a position past the last removes the last). A face with
// exactly three corners shows kMsgCannotDeletePints and keeps them.
bool Delete_Face_Node(Model3DZ& record, int16_t faceID, int16_t position);

// Gives the face the type of the row and the corner count and lists that
// type stores. A corner the change reveals that names no node is brought to
// the last node.
bool Set_Face_Type(Model3DZ& record, int16_t row, int16_t faceID);

// The default corners of the face's current type: a line on node 0 twice, a
// hardpoint on node 0, a polygon on nodes 0, 1, 2 (each brought to the last
// node when the part file has fewer), with the type's map lists 0, 1, 2 and
// attributes 0.
bool Reset_Face_Nodes(Model3DZ& record, int16_t element, int16_t face);

// ---- duplicating and deleting ----

// Copies the face as a new piggyback at the end of its element (toPB) or as
// the only face of a new element at the end, which gets the plane of the
// source's element and no rendering-sequence links. The copy takes the
// fields the source's type stores; its action code and flag only when its
// type cannot be stored without them.
bool Duplicate_Face(Model3DZ& record, bool toPB, int16_t Source);

// Removes the element of the face ID with its faces, plane and links; the
// later elements move down and take the IDs of their new places, and every
// link is renumbered (a link to the removed element becomes 255). The last
// element of a part file is kept (false, no message).
bool Remove_Element(Model3DZ& record, int16_t elem);

// Removes the face; the element's later faces move down and take new IDs.
// The last face of an element is kept (false, no message).
bool Remove_Face(Model3DZ& record, int16_t elem);

}  // namespace wv
