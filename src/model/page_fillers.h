#pragma once
// The page fillers of the edit panel: each copies values of the edited part
// slot's record into the controls of one tab, in a fixed order (setting a
// control raises its event, so the order is what the page's handlers see).
// They only read the record; model::WriteInfo runs them inside a PageFill,
// so the handlers their settings raise store nothing (model/page_fill.h).

#include <cstdint>

#include "model/records.h"

namespace wv {

// Rows of the Elements page's node grid.
inline constexpr int kNodeGridRows = 12;

// The action-code list shows "0 - NONE" in row 0 and the codes 140 to 153 in
// rows 1 to 14: row = code - 139.
inline constexpr int kActionRowOffset = 139;
// The type list's rows 0 to 5 are types 1 to 6; row 6 is "255 - NULL".
inline constexpr int kTypeRowNull = 6;

// The caption and title of the Elements page's one message.
inline constexpr const char* kMsgElementFillFailed = "Error in WRITE_ELEMENT_3DZ";
inline constexpr const char* kTitleNonCritical = "Non-critical error!";

// Tab 1: radius, texture name, the three counts, and the ranges of the part,
// element and node selectors. A step that fails is skipped.
void Write_Model_Info(const Model3DZ& record);

// Tab 2: the part that upd_2_part shows: its pivot, its code and number and
// the predefined pair they make. The first step that fails ends the fill,
// silently: a code or number that no row shows, a pivot outside the
// up-downs' ranges, a part index outside the part list.
void Write_Part_Info(const Model3DZ& record);

// Tab 4: X, Y, Z and part number of the node (-1: nothing is shown). A value
// the up-down cannot hold (an X of -32768, a part number above 255) is shown
// as it stands in the box, with the up-down at the nearest end of its range.
void Write_Node_Info(const Model3DZ& record, int16_t node);

// Tab 3: the face with this ID (-1, or a record without elements: nothing is
// shown), its corners from the
// scroll offset on (kept only on the scroll bar's own refill, when wait is
// set), captions and enablings by its type, and its element's plane. Repaints
// the texture window first. The first step that fails ends the fill with the
// message kMsgElementFillFailed and the face ID.
void WRITE_ELEMENT_3DZ(const Model3DZ& record, int16_t faceID);

}  // namespace wv
