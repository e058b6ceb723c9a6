/*
 * Forwards texture uploads to OGL and asks OpenGL for the point-size step, through one shared
 * instance built on first use.
 */
#include "render/ogl_model_services.h"

#include <GL/gl.h>

#include "render/ogl_graphics.h"

namespace wv {

bool OglModelServices::LoadGLTexture(const std::string& path, int32_t& texName, int16_t id) {
  return OGL.LoadGLTexture(path, texName, id);
}

float OglModelServices::PointSizeGranularity() {
  // A query that raises a GL error leaves this at 0.
  GLfloat granularity = 0;
  glGetFloatv(GL_POINT_SIZE_GRANULARITY, &granularity);
  return granularity;
}

OglModelServices& OglServices() {
  static OglModelServices services;
  return services;
}

}  // namespace wv
