#pragma once
// GL calls that come in pairs. A drawing step can fail halfway (a corner that
// names no node, a coordinate sum past 16 bits); the step is then skipped and
// the frame goes on, so the closing call must run whatever the step throws:
// an open glBegin would swallow the rest of the frame, and every unpopped
// matrix would shift everything drawn after it.

#include <GL/gl.h>

namespace wv {

// glBegin ... glEnd.
class GLPrimitive {
 public:
  explicit GLPrimitive(GLenum mode) { glBegin(mode); }
  ~GLPrimitive() { glEnd(); }
  GLPrimitive(const GLPrimitive&) = delete;
  GLPrimitive& operator=(const GLPrimitive&) = delete;
};

// glPushMatrix ... glPopMatrix on the current matrix.
class GLPushedMatrix {
 public:
  GLPushedMatrix() { glPushMatrix(); }
  ~GLPushedMatrix() { glPopMatrix(); }
  GLPushedMatrix(const GLPushedMatrix&) = delete;
  GLPushedMatrix& operator=(const GLPushedMatrix&) = delete;
};

}  // namespace wv
