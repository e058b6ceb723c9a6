/*
 * Routes callers to the installed window, or to a base object while g_hooks is null, so
 * MainWindow() needs no null check.
 */
#include "model/main_window_hooks.h"

#include <utility>

namespace wv {

EditPanel& MainWindowHooks::Panel() {
  static DetachedEditPanel detached;
  return detached;
}

namespace {
MainWindowHooks g_noWindow;
MainWindowHooks* g_hooks = nullptr;
}  // namespace

MainWindowHooks* SetMainWindowHooks(MainWindowHooks* hooks) { return std::exchange(g_hooks, hooks); }

MainWindowHooks& MainWindow() { return g_hooks ? *g_hooks : g_noWindow; }

}  // namespace wv
