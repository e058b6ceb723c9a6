#pragma once
// The main window: menu bar, toolbar, the edit panel on the left (its pages
// come from EditPages), the 3D view filling the rest, the eight hidden picture
// holders of the textures and the one file dialog. This file builds the window
// and lays it out; the menu and toolbar commands are declared in
// frm_main_commands.inc and bound by BindCommandHandlers().
//
// The window exists once: frm_main() creates it on first use and runs its
// load step (Form_Load) before answering, as the first use of a window loads
// it. Its controls are public members named as the handlers address them.
//
// While it exists the window is what the document (MainWindowHooks), the
// drawing (ViewOptions), the texture loader (PictureHolders) and the recent
// lists (RecentMenus) talk to; it installs those bridges when it is made and
// takes them out when it goes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/control_array.h"
#include "toolkit/file_dialog.h"
#include "toolkit/form.h"
#include "toolkit/image_list.h"
#include "toolkit/menu_item.h"
#include "toolkit/picture_box.h"
#include "toolkit/tool_bar.h"
#include "ui/edit_pages.h"

namespace wv {

class FrmMainBridges;

// The design client size: 14280 x 11580 twips.
inline constexpr int kMainClientWidth = 952;
inline constexpr int kMainClientHeight = 772;

class frm_main_t : public Form, public EditPages {
 public:
  frm_main_t();
  ~frm_main_t() override;
  frm_main_t(const frm_main_t&) = delete;
  frm_main_t& operator=(const frm_main_t&) = delete;

  // --- Model menu ---
  MenuItem* mnu_file = nullptr;
  MenuItem* mnu_f_load = nullptr;
  MenuItem* mnu_f_save = nullptr;
  MenuItem* mnu_f_saveas = nullptr;
  MenuItem* mnu_f_saveall = nullptr;
  MenuItem* mnu_f_5 = nullptr;
  ControlArray<MenuItem> mnu_f_recent;  // 0 .. 3
  MenuItem* mnu_f_2 = nullptr;
  MenuItem* mnu_f_exit = nullptr;
  // --- Project menu ---
  MenuItem* mnu_project = nullptr;
  MenuItem* mnu_f_loadproject = nullptr;
  MenuItem* mnu_f_saveproject = nullptr;
  MenuItem* mnu_p_1 = nullptr;
  ControlArray<MenuItem> mnu_p_recent;  // 0 .. 3
  // --- View menu ---
  MenuItem* mnu_view = nullptr;
  MenuItem* mnu_v_texwindow = nullptr;
  MenuItem* mnu_v_3 = nullptr;
  MenuItem* mnu_v_view = nullptr;
  MenuItem* mnu_v_left = nullptr;
  MenuItem* mnu_v_top = nullptr;
  MenuItem* mnu_v_front = nullptr;
  MenuItem* mnu_v_underside = nullptr;
  MenuItem* mnu_v_right = nullptr;
  MenuItem* mnu_v_back = nullptr;
  MenuItem* mnu_v_v_1 = nullptr;
  MenuItem* mnu_v_persp = nullptr;
  MenuItem* mnu_v_1 = nullptr;
  MenuItem* mnu_v_texture = nullptr;
  MenuItem* mnu_v_faces = nullptr;
  MenuItem* mnu_v_nodes = nullptr;
  MenuItem* mnu_v_rs = nullptr;
  // --- Tools menu ---
  MenuItem* mnu_tools = nullptr;
  MenuItem* mnu_v_pan = nullptr;
  MenuItem* mnu_v_rotate = nullptr;
  MenuItem* mnu_v_bank = nullptr;
  MenuItem* mnu_v_zoom = nullptr;
  MenuItem* mnu_v_zoomextents = nullptr;
  MenuItem* mnu_v_2 = nullptr;
  MenuItem* mnu_m_pick = nullptr;
  MenuItem* mnu_m_move = nullptr;
  MenuItem* mnu_m_axis = nullptr;
  MenuItem* mnu_m_a_x = nullptr;
  MenuItem* mnu_m_a_y = nullptr;
  MenuItem* mnu_m_a_z = nullptr;
  MenuItem* mnu_f_1 = nullptr;
  MenuItem* mnu_f_options = nullptr;
  // --- Help menu ---
  MenuItem* mnu_help = nullptr;
  MenuItem* mnu_h_about = nullptr;

  // The radio groups of the menus: checking one item of a group unchecks the
  // others. Views: the six fixed views and the perspective; tools: Pan,
  // Rotate, Bank, Zoom, Pick, Move; axes: X, Y, Z.
  MenuRadioGroup mnu_views_group;
  MenuRadioGroup mnu_tools_group;
  MenuRadioGroup mnu_axes_group;

  ToolBar* tlb_main = nullptr;
  ImageList* ImgLst_Toolbar = nullptr;

  // The 3D view: the rendering context's window fills it (no border, so its
  // inner size is the size of the GL surface).
  PictureBox* pic_render = nullptr;

  // Picture holders: 0 .. 6 the textures of the part slots, 7 the reference
  // image loaded last. Hidden image buffers, each sized to its picture.
  ControlArray<PictureBox> Texture;

  // The window's one file dialog.
  FileDialog cmdiag;

  // The remembered values of the centre movers upd_5_x, upd_5_y, upd_5_z.
  int16_t centre_last_x = 0;
  int16_t centre_last_y = 0;
  int16_t centre_last_z = 0;

  // The drag memory of the 3D view: the position of the last mouse move
  // handled, in device pixels; -1 is no position, so that every drag starts
  // afresh.
  float lastX = -1;
  float lastY = -1;

  // Set by the texture window's code: minimising the main window takes the
  // texture window out of the topmost band and hides it; restoring the main
  // window shows it again (the layout runs restoreTextureWindow on every
  // change of size or state that is not a minimising).
  std::function<void()> minimiseTextureWindow;
  std::function<void()> restoreTextureWindow;

  // The load step: registers the file types, switches to the tab the strip
  // shows, chooses the Pick tool and starts a fresh document.
  void Form_Load();
  // The closing step: offers to save a loaded model (Cancel = 1 keeps the
  // window open, as does a save that failed), writes the settings and stops
  // the render loop.
  void Form_Unload(int16_t& Cancel);
  // Lays the window out; runs on every change of size or window state.
  void Form_Resize();
  // Slides the edit panel out of view, or back.
  void cmd_showhide_Click();
  // Brings the selected tab's page to the front, sizes the panel around it,
  // fills it and records the tab in SelectionType.
  void Tab_Edit_Click();

  // The menu and toolbar commands and their binding.
#include "ui/frm_main_commands.inc"

  // The edit panel's handlers and their binding.
#include "ui/frm_main_panel.inc"

  // The edit pages' buttons, lists and derived displays and their binding.
#include "ui/frm_main_buttons.inc"

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void BuildViewAndHolders();
  void BindLayoutEvents();

  bool centred_ = false;
  std::unique_ptr<FrmMainBridges> bridges_;
};

// The main window, created and loaded on first use.
frm_main_t& frm_main();
// Whether the main window exists (without creating it).
bool frm_main_exists();
// Deletes the main window (the end of the program, and tests).
void DestroyMainWindow();

}  // namespace wv
