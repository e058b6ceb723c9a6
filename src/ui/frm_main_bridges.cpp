#include "ui/frm_main_bridges.h"

#include <QCoreApplication>

#include "desktop/settings.h"
#include "base/failure.h"
#include "model/main_window_hooks.h"
#include "render/picture_holders.h"
#include "render/view_options.h"
#include "toolkit/appearance.h"
#include "ui/frm_main.h"

namespace wv {

class FrmMainBridges::WindowHooks : public MainWindowHooks {
 public:
  explicit WindowHooks(frm_main_t& w) : w_(w) {}

  void SetComboRows_cbo_1_3dz(const std::vector<std::string>& rows) override {
    w_.cbo_1_3dz->Clear();
    for (const std::string& row : rows) w_.cbo_1_3dz->AddItem(row);
  }
  void SetComboRow_cbo_1_3dz(int row) override { w_.cbo_1_3dz->SetListIndex(row); }

  void SelectTab_Tab_Edit(int tab) override {
    // Choosing the tab that is already selected changes nothing in the strip,
    // but the page must still be filled as a click on it fills it.
    if (w_.Tab_Edit->SelectedItem() == tab)
      w_.Tab_Edit_Click();
    else
      w_.Tab_Edit->SetSelectedItem(tab);
  }
  void BringToFront_fra_edit(int index) override { ZOrder(w_.fra_edit.at(index), 0); }

  void SetCheck_chk_this3dz(bool checked) override { w_.chk_this3dz->SetValue(checked ? 1 : 0); }

  void SetUpDown(const std::string& name, int value) override {
    UpDown* updown = w_.FindUpDown(name);
    if (!updown) throw Failure("Control not found: " + name);
    updown->SetValue(value);
  }

  // Through the menu items, so that whatever handler the window binds to
  // them runs, as the user's choice would run it.
  void mnu_m_a_x_Click() override { w_.mnu_m_a_x->Click(); }
  void mnu_v_persp_Click() override { w_.mnu_v_persp->Click(); }

  void SetToolbarButtonImage(const std::string& buttonKey, const std::string& imageKey) override {
    w_.tlb_main->SetImage(buttonKey, imageKey);
  }

  void SetCaption(const std::string& caption) override { w_.Form::SetCaption(caption); }

  void Update_Recent_Menus() override { wv::Update_Recent_Menus(); }

  int ListCount_cbo_1_3dz() override { return w_.cbo_1_3dz->ListCount(); }

  std::string Caption_lbl_help() override { return w_.lbl_help->Caption(); }
  void SetCaption_lbl_help(const std::string& caption) override { w_.lbl_help->SetCaption(caption); }
  void SetBold_lbl_help(bool bold) override { w_.lbl_help->SetBold(bold); }

  // Input stays queued: a click or key handler could replace the document
  // whose load is still running below this call.
  void DoEvents() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

 private:
  frm_main_t& w_;
};

class FrmMainBridges::WindowViewOptions : public ViewOptions {
 public:
  explicit WindowViewOptions(frm_main_t& w) : w_(w) {}

  bool mnu_v_texture() const override { return w_.mnu_v_texture->Checked(); }
  bool mnu_v_faces() const override { return w_.mnu_v_faces->Checked(); }
  bool mnu_v_nodes() const override { return w_.mnu_v_nodes->Checked(); }
  bool mnu_v_rs() const override { return w_.mnu_v_rs->Checked(); }
  bool mnu_m_move() const override { return w_.mnu_m_move->Checked(); }
  bool mnu_m_a_x() const override { return w_.mnu_m_a_x->Checked(); }
  bool mnu_m_a_y() const override { return w_.mnu_m_a_y->Checked(); }
  bool mnu_m_a_z() const override { return w_.mnu_m_a_z->Checked(); }
  int chk_this3dz() const override { return w_.chk_this3dz->Value(); }

 private:
  frm_main_t& w_;
};

class FrmMainBridges::WindowRecentMenus : public RecentMenus {
 public:
  explicit WindowRecentMenus(frm_main_t& w) : w_(w) {}

  void SetRecentFileCaption(int index, const std::string& caption) override {
    w_.mnu_f_recent(index).SetCaption(caption);
  }
  void SetRecentFileVisible(int index, bool visible) override { w_.mnu_f_recent(index).SetVisible(visible); }
  void SetRecentProjectCaption(int index, const std::string& caption) override {
    w_.mnu_p_recent(index).SetCaption(caption);
  }
  void SetRecentProjectVisible(int index, bool visible) override { w_.mnu_p_recent(index).SetVisible(visible); }
  void SetFileSeparatorVisible(bool visible) override { w_.mnu_f_2->SetVisible(visible); }
  void SetProjectSeparatorVisible(bool visible) override { w_.mnu_p_1->SetVisible(visible); }

 private:
  frm_main_t& w_;
};

// The holders' pictures live in the window's picture boxes. The loader works
// on a handle to the picture (shared, not copied) and reports when it has
// changed it, which puts it into the box.
class FrmMainBridges::WindowPictureHolders : public PictureHolders {
 public:
  explicit WindowPictureHolders(frm_main_t& w) : w_(w) {}

  QImage& Holder(int id) override {
    CheckId(id);
    QImage& handle = handles_[static_cast<size_t>(id)];
    handle = w_.Texture(id).Picture();
    return handle;
  }

  void Changed(int id) override {
    CheckId(id);
    w_.Texture(id).SetPicture(handles_[static_cast<size_t>(id)]);
  }

 private:
  frm_main_t& w_;
  std::array<QImage, kCount> handles_;
};

FrmMainBridges::FrmMainBridges(frm_main_t& window)
    : hooks_(std::make_unique<WindowHooks>(window)),
      options_(std::make_unique<WindowViewOptions>(window)),
      recent_(std::make_unique<WindowRecentMenus>(window)),
      holders_(std::make_unique<WindowPictureHolders>(window)) {}

void FrmMainBridges::Install() {
  if (installed_) return;
  oldHooks_ = SetMainWindowHooks(hooks_.get());
  oldOptions_ = SetViewOptions(options_.get());
  oldRecent_ = SetRecentMenus(recent_.get());
  oldHolders_ = SetPictureHolders(holders_.get());
  installed_ = true;
}

FrmMainBridges::~FrmMainBridges() {
  if (!installed_) return;
  SetMainWindowHooks(oldHooks_);
  SetViewOptions(oldOptions_);
  SetRecentMenus(oldRecent_);
  SetPictureHolders(oldHolders_);
}

MainWindowHooks& FrmMainBridges::Hooks() const { return *hooks_; }
ViewOptions& FrmMainBridges::Options() const { return *options_; }
RecentMenus& FrmMainBridges::Recent() const { return *recent_; }
PictureHolders& FrmMainBridges::Holders() const { return *holders_; }

}  // namespace wv
