#pragma once
// What the part-file reader needs from the rendering side: the texture upload
// and the point-size unit of the current GL context. The render layer installs
// an implementation once the context exists; without one the reader runs as
// if no context were current (no texture, point unit 0).

#include <cstdint>
#include <string>

namespace wv {

class ModelServices {
 public:
  virtual ~ModelServices() = default;
  // Decodes the PCX image at path into the image holder that id selects (part
  // slot 0..6, 7 for the reference images), makes a GL texture of it and
  // stores its name in texName. False when no picture could be read.
  virtual bool LoadGLTexture(const std::string& path, int32_t& texName, int16_t id) = 0;
  // GL_POINT_SIZE_GRANULARITY of the current context.
  virtual float PointSizeGranularity() = 0;
};

// Installs the services; answers the previous ones. Null removes them.
ModelServices* SetModelServices(ModelServices* services);
ModelServices* GetModelServices();

}  // namespace wv
