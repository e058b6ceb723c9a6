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
  OGL.SwapBuffers();
}

}  // namespace wv
