#pragma once
// The controls of the main window that the document itself sets when it loads
// and saves: the slot list, the edit tab strip and its page frames, the
// "Only Show This 3DZ?" box, the selection up-downs, the move axis, the
// perspective reset, the state buttons of the toolbar, the caption, the recent
// menus and the help label.
//
// The document sits below the window layer, so it reaches those controls
// through this interface; the main window implements it and installs itself at
// start-up. Every member does nothing by default, which is also what the
// document sees while no window is installed (tools, tests, start-up).
//
// A control set by code behaves as if the user had changed it (its change
// handler runs). A member may throw wv::Failure (an up-down refusing a value,
// say): the document treats that as a failed step and goes on with the next.

#include <string>
#include <vector>

namespace wv {

class MainWindowHooks {
 public:
  virtual ~MainWindowHooks() = default;

  // cbo_1_3dz: the list of part slots, one row per slot in slot order.
  // Replaces every row with these texts.
  virtual void SetComboRows_cbo_1_3dz(const std::vector<std::string>& rows);
  // cbo_1_3dz: selects the row (0 = the main model), raising its click handler.
  virtual void SetComboRow_cbo_1_3dz(int row);

  // Tab_Edit: selects the tab of that 1-based index (1 = Model Info), as a
  // click on it would.
  virtual void SelectTab_Tab_Edit(int tab);
  // fra_edit(index): brings that page frame of the edit panel to the front.
  virtual void BringToFront_fra_edit(int index);

  // chk_this3dz: "Only Show This 3DZ?" checked or not.
  virtual void SetCheck_chk_this3dz(bool checked);

  // An up-down of the edit panel by its control name ("upd_3_pb",
  // "upd_3_elem", "upd_4_node", "upd_2_part"). Raises its change handler only
  // when the value really changes; a value out of its range is refused with a
  // Failure.
  virtual void SetUpDown(const std::string& name, int value);

  // frm_main.mnu_m_a_x_Click: X checked as the move axis in the menu and on
  // the toolbar (ModifyAxis 30000).
  virtual void mnu_m_a_x_Click();

  // frm_main.mnu_v_persp_Click: perspective view with the camera of the
  // current TheModel() reset.
  virtual void mnu_v_persp_Click();

  // The image of the toolbar button with that key ("Pilot", "LG", "Wing"), by
  // image key ("PilotAlive", "LGDown", "WingOK", ...).
  virtual void SetToolbarButtonImage(const std::string& buttonKey, const std::string& imageKey);

  // The main window's caption.
  virtual void SetCaption(const std::string& caption);

  // Update_Recent_Menus: refills the recent-file and recent-project menu
  // entries from RecentFiles and RecentProjects.
  virtual void Update_Recent_Menus();

  // cbo_1_3dz: how many rows the slot list holds; a project is saved as a
  // TMOD set when it holds four. No window: no rows.
  virtual int ListCount_cbo_1_3dz();

  // lbl_help: the help label below the edit panel, which also shows the
  // progress of a project load. No window: an empty caption.
  virtual std::string Caption_lbl_help();
  virtual void SetCaption_lbl_help(const std::string& caption);
  virtual void SetBold_lbl_help(bool bold);

  // Lets the window repaint while a project loads, so that the label's
  // progress text is seen. Only painting and other non-input events may run
  // here: a click or key handler could replace the document whose load is
  // still on the stack.
  virtual void DoEvents();
};

// Installs the window the document talks to (nullptr: none); answers the
// previous one. The caller keeps ownership.
MainWindowHooks* SetMainWindowHooks(MainWindowHooks* hooks);

// The installed window, or a stand-in whose members do nothing.
MainWindowHooks& MainWindow();

}  // namespace wv
