#include "model/model_services.h"

namespace wv {

namespace {
ModelServices* g_services = nullptr;
}

ModelServices* SetModelServices(ModelServices* services) {
  ModelServices* old = g_services;
  g_services = services;
  return old;
}

ModelServices* GetModelServices() { return g_services; }

}  // namespace wv
