#pragma once
// The part-file reader's view of the rendering context: texture upload through
// OGL and the point-size unit of the current context. OGL.Initialise installs
// it once its context is current and CleanUp removes it again.

#include "model/model_services.h"

namespace wv {

class OglModelServices : public ModelServices {
 public:
  bool LoadGLTexture(const std::string& path, int32_t& texName, int16_t id) override;
  float PointSizeGranularity() override;
};

// The one instance, the one that OGL installs.
OglModelServices& OglServices();

}  // namespace wv
