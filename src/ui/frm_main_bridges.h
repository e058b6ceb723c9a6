#pragma once
// The main window as the layers below it see it: the document's hooks
// (MainWindowHooks) with the edit panel's controls (EditPanel), the drawing's
// check marks (ViewOptions), the recent-file menus (RecentMenus) and the
// texture loader's picture holders (PictureHolders). Each is a thin adapter
// over the window's own controls, which keep all the state; the bridges are
// installed while they exist.

#include <memory>

namespace wv {

class frm_main_t;
class MainWindowHooks;
class ViewOptions;
class RecentMenus;
class PictureHolders;

class FrmMainBridges {
 public:
  explicit FrmMainBridges(frm_main_t& window);
  ~FrmMainBridges();
  FrmMainBridges(const FrmMainBridges&) = delete;
  FrmMainBridges& operator=(const FrmMainBridges&) = delete;

  // Puts the bridges in place of whatever was installed (kept, to be put
  // back by the destructor).
  void Install();

 private:
  class WindowPanel;
  class WindowHooks;
  class WindowViewOptions;
  class WindowRecentMenus;
  class WindowPictureHolders;

  bool installed_ = false;
  std::unique_ptr<WindowHooks> hooks_;
  std::unique_ptr<WindowViewOptions> options_;
  std::unique_ptr<WindowRecentMenus> recent_;
  std::unique_ptr<WindowPictureHolders> holders_;
  MainWindowHooks* oldHooks_ = nullptr;
  ViewOptions* oldOptions_ = nullptr;
  RecentMenus* oldRecent_ = nullptr;
  PictureHolders* oldHolders_ = nullptr;
};

}  // namespace wv
