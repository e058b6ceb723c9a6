#pragma once
// How a colour byte of the settings (0..255) becomes a GL colour component,
// for the line colour of the drawing and the sky colour of the start-up: it is
// divided by 256, so a stored 255 is 255/256. (The options window divides by
// 255 when it applies a colour; the two stay different.)

#include <GL/gl.h>

#include <cstdint>

namespace wv {

inline GLfloat SettingColourGL(int32_t byte) { return static_cast<GLfloat>(byte / 256.0); }

// The sky colour as the options window applies it: divided by 255, so a
// stored 255 is exactly 1.0 from then on.
inline GLfloat AppliedColourGL(int32_t byte) { return static_cast<GLfloat>(byte / 255.0); }

}  // namespace wv
