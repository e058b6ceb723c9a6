#include "base/face_id.h"

#include "base/numeric.h"

namespace wv {

namespace {

// n / 100 rounded to the nearest integer, ties to the even one, as a
// conversion of the quotient would round it.
long long DividedBy100Rounded(long long n) {
  long long q = n / 100;
  long long r = n % 100;
  if (r < 0) {  // floor division: n = 100 q + r with 0 <= r < 100
    r += 100;
    --q;
  }
  if (r > 50 || (r == 50 && (q & 1) != 0)) ++q;
  return q;
}

}  // namespace

FaceRef DecodeFaceID(int id) {
  // The last two characters of the ID's text as a number: " 5" is 5, " 203"
  // ends in "03", "-1" is -1 itself, and "-123" ends in "23". So a
  // non-negative ID gives its last two digits, -9 to -1 give themselves, and
  // below that the sign drops out with the other digits.
  const long long n = id;
  long long face = 0;
  if (n >= 0) {
    face = n % 100;
  } else if (n > -10) {
    face = n;
  } else {
    face = (-n) % 100;
  }
  FaceRef r;
  r.face = static_cast<int16_t>(face);
  r.element = Narrow16(DividedBy100Rounded(n - face));
  return r;
}

FaceRef DecodeFaceID(int id, FaceRef held) {
  if (held.element >= 0 && held.face >= 0 && held.face <= 99 && id == held.element * 100 + held.face) return held;
  return DecodeFaceID(id);
}

}  // namespace wv
