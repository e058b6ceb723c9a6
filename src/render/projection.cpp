/*
 * Sets up the 3D view's matrices with fixed-function OpenGL calls, which act on the current
 * context. The Load functions reset a matrix first; the Mult functions build on whatever it
 * already holds.
 */
#include "render/projection.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "model/model.h"

namespace wv {

double ViewAspect(int32_t width, int32_t height) {
  return static_cast<double>(width) / static_cast<double>(height == 0 ? 1 : height);
}

void MultPerspectiveProjection(double aspect) { gluPerspective(45.0, aspect, 0.1, 10000.0); }

void MultOrthoProjection(double aspect, const model& camera) {
  const double z = camera.m_zoom;
  const double x = camera.m_xpos;
  const double y = camera.m_ypos;
  // With aspect 2, zoom 10, x 3 and y 1 the box runs from 17 to -23 across and 11 to -9 up. A zoom
  // of 0 makes left equal right, which glOrtho rejects, leaving the matrix unchanged.
  glOrtho(aspect * z - x, -aspect * z - x, y + z, y - z, -200.0, 1000.0);
}

void LoadPerspectiveProjection(double aspect) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  MultPerspectiveProjection(aspect);
  glMatrixMode(GL_MODELVIEW);
}

void LoadOrthoProjection(double aspect, const model& camera) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  MultOrthoProjection(aspect, camera);
  glMatrixMode(GL_MODELVIEW);
}

void LoadPerspectiveCamera(const model& camera) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Vertices meet these calls in reverse: bank first, this translation last, so it moves along the
  // eye's axes.
  glTranslatef(camera.m_xpos, camera.m_ypos, camera.m_zoom);
  glRotatef(-90, 1, 0, 0);
  glRotatef(camera.m_xrot, 0, 0, 1);
  glRotatef(camera.m_yrot, 0, 1, 0);
  glRotatef(camera.m_bank, 1, 0, 0);
}

}  // namespace wv
