/*
 * Keeps one borrowed global pointer; swapping it deletes nothing, so callers manage both objects'
 * lifetimes.
 */
#include "model/model_services.h"

#include <utility>

namespace wv {

namespace {
ModelServices* g_services = nullptr;
}

ModelServices* SetModelServices(ModelServices* services) { return std::exchange(g_services, services); }

ModelServices* GetModelServices() { return g_services; }

}  // namespace wv
