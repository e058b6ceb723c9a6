#include "toolkit/units.h"

namespace wv {

int Twips(int twips) {
  // Away from zero at halves keeps negative design offsets symmetric.
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

int ToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace wv
