#pragma once
// The rendering-sequence walk (part of Mod_3DZ_Draw). A part file stores a
// binary tree over its elements: each element has a splitting plane and two
// child links, the record a root link. With the depth test off, the walk draws
// each element between its two subtrees, the one on the eye's side of the
// plane last, so the view shows the order that the tree gives from the current
// camera direction.

#include <array>
#include <cstdint>

#include "model/records.h"

namespace wv {

class model;

inline constexpr const char* kMsgInvalidSplittingPlane = "Invalid Splitting Plane";

// The eye direction of the current walk, computed at its root from the
// document's m_xrot and m_yrot and used by every element of that walk.
extern std::array<double, 3> RSEye;

// Visits element (a link byte; 255 = none) of rec, a part file of doc, and the
// subtrees below it. computeEye is true in the call that starts a walk (it
// computes RSEye and starts a fresh walk), false in the walk's own calls. A
// failure inside a visit ends that visit and the visit above goes on. An
// element reached a second time in one walk (the links of a damaged file can
// join or loop) is not drawn again, so a walk always ends.
//
// An element whose plane normal is all zero is walked with the eye at the
// origin. It is reported with "Invalid Splitting Plane" at most once per
// document (by its generation number), however many elements are bad and
// however many frames reach them: the box would otherwise stop the render
// loop again at every frame.
void Draw_Rendering_Sequence(const model& doc, const Model3DZ& rec, int16_t element, bool computeEye,
                             const Node3DZ& offset);

}  // namespace wv
