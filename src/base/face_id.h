#pragma once
// Face IDs are element * 100 + face index. They are taken apart by their
// decimal text: the face is the value of the last two characters, where a
// non-negative number's text starts with a blank, and the element is what is
// left over divided by 100. -1 (no face) decodes to element 0, face -1.

#include <cstdint>

#include "base/numeric.h"

namespace wv {

struct FaceRef {
  int16_t element = 0;
  int16_t face = 0;
  bool operator==(const FaceRef&) const = default;
};

// Decodes with integer arithmetic what the text rule gives; an element that
// does not fit 16 bits fails.
FaceRef DecodeFaceID(int id);
// The same for a caller that holds the element and face index it expects the
// ID to name: an ID made from them names them while the face index is at most
// 99, and only another ID needs taking apart.
FaceRef DecodeFaceID(int id, FaceRef held);
// element * 100 + face, failing beyond 16 bits.
inline int16_t MakeFaceID(int element, int face) { return Add16(Mul16(element, 100), face); }

}  // namespace wv
