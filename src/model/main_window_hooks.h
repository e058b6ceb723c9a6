#pragma once
// The main window as the document sees it: its edit panel (edit_panel.h), the
// handlers the document runs as a user's choice would run them, the state
// buttons of the toolbar, the caption, the recent menus and a way to let the
// window repaint during a long load.
//
// The document sits below the window layer, so it reaches the window through
// this interface; the main window implements it and installs itself at
// start-up. The base class does nothing and its panel holds detached
// controls, which is also what the document sees while no window is installed
// (tools, tests, start-up).
//
// A member may throw wv::Failure (an up-down refusing a value, say): the
// document treats that as a failed step and goes on with the next.

#include <string>

#include "model/edit_panel.h"

namespace wv {

struct Model3DZ;

// The toolbar's display-state buttons (keys "Pilot", "LG", "Wing").
enum class StateButton { Pilot, LG, Wing };

class MainWindowHooks {
 public:
  virtual ~MainWindowHooks() = default;

  // The controls of the edit panel.
  virtual EditPanel& Panel();

  // frm_main.Tab_Edit_Click: brings the selected tab's page to the front and
  // records the tab in SelectionType, as a click on the tab does.
  virtual void Tab_Edit_Click() {}

  // frm_main.mnu_m_a_x_Click and its twins: X, Y or Z checked as the move
  // axis in the menu and on the toolbar (ModifyAxis 30000, 30001, 30002).
  virtual void mnu_m_a_x_Click() {}
  virtual void mnu_m_a_y_Click() {}
  virtual void mnu_m_a_z_Click() {}

  // frm_main.mnu_v_persp_Click: perspective view with the camera of the
  // current TheModel() reset.
  virtual void mnu_v_persp_Click() {}

  // The image of a state button, by image key ("PilotAlive", "LGDown",
  // "WingOK", ...).
  virtual void SetStateButtonImage(StateButton /*button*/, const std::string& /*imageKey*/) {}

  // The main window's caption.
  virtual void SetCaption(const std::string& /*caption*/) {}

  // Update_Recent_Menus: refills the recent-file and recent-project menu
  // entries from RecentFiles and RecentProjects.
  virtual void Update_Recent_Menus() {}

  // frm_main.wait: while true, the node-row up-downs of the Elements page
  // store nothing. The page fill, the node-row scroll bar and the face pick
  // set it around the values they give the up-downs.
  virtual bool wait() const { return wait_; }
  virtual void set_wait(bool on) { wait_ = on; }

  // The texture window. Draw_Texture_Map repaints it with the texture of the
  // record's slot and the selected face's mapping; Set_Texture puts it in the
  // topmost band showing that slot's texture (it never opens a closed
  // window). No window: nothing happens.
  virtual void Draw_Texture_Map(const Model3DZ& /*record*/) {}
  virtual void Set_Texture(int /*slot*/) {}

  // Lets the window repaint while a project loads, so that the help label's
  // progress text is seen. Only painting and other non-input events may run
  // here: a click or key handler could replace the document whose load is
  // still on the stack.
  virtual void DoEvents() {}

 private:
  bool wait_ = false;
};

// Installs the window the document talks to (nullptr: none); answers the
// previous one. The caller keeps ownership.
MainWindowHooks* SetMainWindowHooks(MainWindowHooks* hooks);

// The installed window, or a stand-in whose members do nothing.
MainWindowHooks& MainWindow();

}  // namespace wv
