#include "render/render_frame.h"

#include <GL/gl.h>

#include "render/ogl_graphics.h"

namespace wv {

namespace {
std::function<void()>& DrawHook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void SetDrawHook(std::function<void()> draw) { DrawHook() = std::move(draw); }

void Render_Frame() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (DrawHook()) DrawHook()();
  // A selection pass draws no pixels; presenting its buffer would only show
  // the frame before again, and cost a swap.
  GLint mode = GL_RENDER;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  if (mode == GL_RENDER) OGL.SwapBuffers();
}

}  // namespace wv
