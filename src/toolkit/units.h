#pragma once
// Design positions are in twips; run-time controls work in pixels at the
// design resolution of 15 twips per pixel.

namespace wv {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, to the nearest pixel (halves away from zero).
int Twips(int twips);
// Pixels to twips.
int ToTwips(int pixels);

}  // namespace wv
