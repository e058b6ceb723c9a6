#include "model/main_window_hooks.h"

namespace wv {

void MainWindowHooks::SetComboRows_cbo_1_3dz(const std::vector<std::string>&) {}
void MainWindowHooks::SetComboRow_cbo_1_3dz(int) {}
void MainWindowHooks::SelectTab_Tab_Edit(int) {}
void MainWindowHooks::BringToFront_fra_edit(int) {}
void MainWindowHooks::SetCheck_chk_this3dz(bool) {}
void MainWindowHooks::SetUpDown(const std::string&, int) {}
void MainWindowHooks::mnu_m_a_x_Click() {}
void MainWindowHooks::mnu_v_persp_Click() {}
void MainWindowHooks::SetToolbarButtonImage(const std::string&, const std::string&) {}
void MainWindowHooks::SetCaption(const std::string&) {}
void MainWindowHooks::Update_Recent_Menus() {}
int MainWindowHooks::ListCount_cbo_1_3dz() { return 0; }
std::string MainWindowHooks::Caption_lbl_help() { return {}; }
void MainWindowHooks::SetCaption_lbl_help(const std::string&) {}
void MainWindowHooks::SetBold_lbl_help(bool) {}
void MainWindowHooks::DoEvents() {}

namespace {
MainWindowHooks g_noWindow;
MainWindowHooks* g_hooks = nullptr;
}  // namespace

MainWindowHooks* SetMainWindowHooks(MainWindowHooks* hooks) {
  MainWindowHooks* old = g_hooks;
  g_hooks = hooks;
  return old;
}

MainWindowHooks& MainWindow() { return g_hooks ? *g_hooks : g_noWindow; }

}  // namespace wv
