#include "base/face_id.h"

#include "base/numeric.h"
#include "base/text.h"

namespace wv {

FaceRef DecodeFaceID(int id) {
  FaceRef r;
  r.face = ToInt16(Val(RightOf(SignedText(id), 2)));
  r.element = ToInt16((static_cast<double>(id) - r.face) / 100.0);
  return r;
}

int16_t MakeFaceID(int element, int face) { return Add16(Mul16(element, 100), face); }

}  // namespace wv
