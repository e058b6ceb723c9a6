/*
 * Swaps one borrowed window pointer and, while it is null, answers a shared base-class object
 * instead.
 */
#include "edit/edit_window.h"

namespace wv {

namespace {
EditWindow* g_window = nullptr;
}  // namespace

EditWindow* SetEditWindow(EditWindow* window) {
  EditWindow* old = g_window;
  g_window = window;
  return old;
}

EditWindow& GetEditWindow() {
  static EditWindow designTime;
  return g_window ? *g_window : designTime;
}

}  // namespace wv
