#include "render/view_options.h"

namespace wv {

namespace {
ViewOptions* g_options = nullptr;
}  // namespace

ViewOptions* SetViewOptions(ViewOptions* options) {
  ViewOptions* old = g_options;
  g_options = options;
  return old;
}

const ViewOptions& GetViewOptions() {
  static const ViewOptions designTime;
  return g_options ? *g_options : designTime;
}

}  // namespace wv
