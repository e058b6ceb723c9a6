#include "ui/frm_main_bridges.h"

#include <QCoreApplication>

#include "desktop/settings.h"
#include "model/main_window_hooks.h"
#include "render/picture_holders.h"
#include "render/texture_map.h"
#include "render/view_options.h"
#include "ui/frm_main.h"
#include "ui/frm_texture.h"

namespace wv {

// The window's own controls, seen through their faces.
class FrmMainBridges::WindowPanel : public EditPanel {
 public:
  explicit WindowPanel(frm_main_t& w) : w_(w) {}

#define WV_PANEL_ONE(Face, name) \
  Face& name() override { return *w_.name; }
#define WV_PANEL_MANY(Face, name) \
  Face& name(int index) override { return w_.name(index); }
  WV_EDIT_PANEL_CONTROLS(WV_PANEL_ONE, WV_PANEL_MANY)
#undef WV_PANEL_ONE
#undef WV_PANEL_MANY

 private:
  frm_main_t& w_;
};

class FrmMainBridges::WindowHooks : public MainWindowHooks {
 public:
  explicit WindowHooks(frm_main_t& w) : w_(w), panel_(w) {}

  EditPanel& Panel() override { return panel_; }

  void Tab_Edit_Click() override { w_.Tab_Edit_Click(); }

  bool wait() const override { return w_.wait; }
  void set_wait(bool on) override { w_.wait = on; }

  // Through the menu items, so that whatever handler the window binds to
  // them runs, as the user's choice would run it.
  void mnu_m_a_x_Click() override { w_.mnu_m_a_x->Click(); }
  void mnu_m_a_y_Click() override { w_.mnu_m_a_y->Click(); }
  void mnu_m_a_z_Click() override { w_.mnu_m_a_z->Click(); }
  void mnu_v_persp_Click() override { w_.mnu_v_persp->Click(); }

  void SetStateButtonImage(StateButton button, const std::string& imageKey) override {
    w_.tlb_main->SetImage(KeyOf(button), imageKey);
  }

  void SetCaption(const std::string& caption) override { w_.Form::SetCaption(caption); }

  void Update_Recent_Menus() override { wv::Update_Recent_Menus(); }

  // The painter draws only into a texture window that exists; setting the
  // texture creates the window hidden when it is closed.
  void Draw_Texture_Map(const Model3DZ& record) override {
    if (frm_texture_exists()) wv::Draw_Texture_Map(record, frm_texture().Box());
  }
  void Set_Texture(int slot) override { frm_texture().Set_Texture(static_cast<int16_t>(slot)); }

  // Input stays queued: a click or key handler could replace the document
  // whose load is still running below this call.
  void DoEvents() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

 private:
  static const char* KeyOf(StateButton button) {
    switch (button) {
      case StateButton::Pilot: return "Pilot";
      case StateButton::LG: return "LG";
      case StateButton::Wing: return "Wing";
    }
    return "";
  }

  frm_main_t& w_;
  WindowPanel panel_;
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


}  // namespace wv
