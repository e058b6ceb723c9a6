#pragma once
// Face IDs are element * 100 + face index. They are taken apart by their
// decimal text: the face is the value of the last two characters, where a
// non-negative number's text starts with a blank, and the element is what is
// left over divided by 100. -1 (no face) decodes to element 0, face -1.

#include <cstdint>

namespace wv {

struct FaceRef {
  int16_t element = 0;
  int16_t face = 0;
};

FaceRef DecodeFaceID(int id);
// element * 100 + face, failing beyond 16 bits.
int16_t MakeFaceID(int element, int face);

}  // namespace wv
