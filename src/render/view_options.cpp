/*
 * Holds one borrowed pointer to the installed options; while it is null, readers get one shared
 * base-class object.
 */
#include "render/view_options.h"

#include <utility>

namespace wv {

namespace {
ViewOptions* g_options = nullptr;
}  // namespace

ViewOptions* SetViewOptions(ViewOptions* options) { return std::exchange(g_options, options); }

const ViewOptions& GetViewOptions() {
  static const ViewOptions designTime;
  return g_options ? *g_options : designTime;
}

}  // namespace wv
