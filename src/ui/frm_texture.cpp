#include "ui/frm_texture.h"

#include <QImage>
#include <cmath>

#include "base/text.h"
#include "model/model.h"
#include "render/texture_map.h"
#include "toolkit/appearance.h"
#include "toolkit/units.h"
#include "ui/edit_page_controls.h"
#include "ui/frm_main.h"

namespace wv {

namespace {

frm_texture_t* g_frm_texture = nullptr;

}  // namespace

// The painter draws through the picture box's own services, so what it draws
// is the box's kept drawing.
class frm_texture_t::Box_ : public TextureMapBox {
 public:
  explicit Box_(PictureBox& box) : box_(box) {}

  int InnerWidth() const override { return box_.ScaleWidth(); }
  int OuterWidth() const override { return box_.width(); }
  int OuterHeight() const override { return box_.height(); }
  void Cls() override { box_.Cls(); }
  void PaintPicture(const QImage& picture, double x, double y, double width, double height) override {
    box_.PaintPicture(picture, x, y, width, height);
  }
  void Line(double x1, double y1, double x2, double y2, int32_t colour) override {
    box_.Line(x1, y1, x2, y2, colour);
  }
  void SetCurrentXY(double x, double y) override {
    box_.SetCurrentX(x);
    box_.SetCurrentY(y);
  }
  void SetForeColor(int32_t colour) override { box_.SetForeColor(colour); }
  void SetDrawWidth(int width) override { box_.SetDrawWidth(width); }
  void SetFontSize(double points) override { box_.SetFontSize(points); }
  void SetFontBold(bool on) override { box_.SetFontBold(on); }
  void Print(const std::string& text) override { box_.Print(text); }

 private:
  PictureBox& box_;
};

frm_texture_t::frm_texture_t(frm_main_t& owner) : Form(&owner) {
  setObjectName("frm_texture");
  SetCaption("TEXTURE");
  // Closing discards the window with its zoom; the next use makes a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  SetDesignFont(this);
  QWidget* client = Client();

  cmd_close = edit_page::NewButton(client, "cmd_close", "Close", {0, 0, 735, 375});

  // The two rows of options overlap in the design's 315-twip height; each is
  // kept to its own row here, so that a click lands on the option under it.
  struct OptionPlace {
    OptionButton* frm_texture_t::*option;
    const char* name;
    const char* caption;
    int left, top;
  };
  constexpr int kOptionHeight = 240;
  const OptionPlace options[] = {
      {&frm_texture_t::opt_100, "opt_100", "100%", 1200, 0},
      {&frm_texture_t::opt_150, "opt_150", "150%", 1920, 0},
      {&frm_texture_t::opt_200, "opt_200", "200%", 1200, 240},
      {&frm_texture_t::opt_300, "opt_300", "300%", 1920, 240},
  };
  for (const OptionPlace& o : options) {
    auto* option = new OptionButton(client, o.caption);
    option->setObjectName(o.name);
    PlaceTwips(option, o.left, o.top, 735, kOptionHeight);
    this->*o.option = option;
  }

  cmd_shrink = edit_page::NewButton(client, "cmd_shrink", "Shrink", {3120, 0, 735, 375});

  lbl_coord = edit_page::NewBoldLabel(client, "lbl_coord", "xmap, ymap", {0, 600, 2535, 255});
  lbl_coord->SetAlignment(Qt::AlignHCenter);

  Texture = new PictureBox(client);
  Texture->setObjectName("Texture");
  Texture->SetBorder(false);
  Texture->move(0, kTextureBoxTop);
  Texture->SetInnerSize(kTextureBoxSide, kTextureBoxSide);
  // The outline is drawn as wide as the numbers from the first painting on,
  // not thinner until the first number has been written.
  Texture->SetDrawWidth(2);
  box_ = std::make_unique<Box_>(*Texture);

  // Chosen before the handlers are bound: a new window has its design size.
  opt_100->SetValue(true);

  SetBorder(FormBorder::FixedToolWindow);
  SetClientSize(kTextureClientWidth, kTextureClientHeight);

  onLoad = [this] { Form_Load(); };
  onUnload = [this](int16_t&) { Form_Unload(); };
  cmd_close->onClick = [this] { cmd_close_Click(); };
  cmd_shrink->onClick = [this] { cmd_shrink_Click(); };
  opt_100->onClick = [this] { opt_100_Click(); };
  opt_150->onClick = [this] { opt_150_Click(); };
  opt_200->onClick = [this] { opt_200_Click(); };
  opt_300->onClick = [this] { opt_300_Click(); };
  Texture->onMouseMove = [this](int button, int shift, float x, float y) { Texture_MouseMove(button, shift, x, y); };
}

frm_texture_t::~frm_texture_t() {
  if (g_frm_texture == this) g_frm_texture = nullptr;
}

TextureMapBox& frm_texture_t::Box() { return *box_; }

void frm_texture_t::SetOnTop(bool on_top) { Form::SetOnTop(on_top); }

void frm_texture_t::Set_Texture(int16_t index) {
  SetOnTop(true);
  if (frm_main().Texture(index).HasPicture()) TheModel().DrawTextureLines();
}

void frm_texture_t::Form_Load() {
  SetOnTop(true);
  zoom = 1.0f;
}

void frm_texture_t::Form_Unload() {
  // The window is discarded after this, top band and all; the next use makes
  // a new one.
  if (g_frm_texture == this) g_frm_texture = nullptr;
  if (frm_main_exists()) frm_main().mnu_v_texwindow->SetChecked(false);
}

void frm_texture_t::cmd_close_Click() { Unload(); }

int frm_texture_t::ZoomedSide() const { return static_cast<int>(std::lround(zoom * kTextureClientWidth)); }

void frm_texture_t::SetZoomedSize() {
  // The box spans the client area's width and is square; the client area
  // ends with it.
  const int side = ZoomedSide();
  SetClientSize(side, kTextureBoxTop + side);
  Texture->SetInnerSize(side, side);
}

void frm_texture_t::Resize_Texture() {
  SetZoomedSize();
  TheModel().DrawTextureLines();
}

void frm_texture_t::cmd_shrink_Click() {
  if (OuterHeightTwips() < kTextureFoldedBelowTwips) {
    // Unfolded to the zoom's height, whatever it was before folding.
    SetClientSize(ClientWidth(), kTextureBoxTop + ZoomedSide());
  } else {
    // The window system keeps the title bar.
    SetOuterHeightTwips(0);
  }
}

void frm_texture_t::ChooseZoom(float factor) {
  zoom = factor;
  Resize_Texture();
}

void frm_texture_t::opt_100_Click() { ChooseZoom(1.0f); }
void frm_texture_t::opt_150_Click() { ChooseZoom(1.5f); }
void frm_texture_t::opt_200_Click() { ChooseZoom(2.0f); }
void frm_texture_t::opt_300_Click() { ChooseZoom(3.0f); }

void frm_texture_t::Texture_MouseMove(int /*Button*/, int /*Shift*/, float X, float Y) {
  const int width = Texture->ScaleWidth();
  const int height = Texture->ScaleHeight();
  if (width <= 0 || height <= 0) return;
  // A drag that leaves the box goes on reporting: below 0 and above 255 are
  // shown as they are.
  const float x = std::floor(X / static_cast<float>(width) * kTextureMapUnits);
  const float y = std::floor(Y / static_cast<float>(height) * kTextureMapUnits);
  lbl_coord->SetCaption(TextOf(static_cast<long long>(x)) + ", " + TextOf(static_cast<long long>(y)));
}

void frm_texture_t::HideWithMainWindow() {
  if (!isVisible()) return;
  hiddenWithMain_ = true;
  hide();
  SetOnTop(false);
}

void frm_texture_t::ShowWithMainWindow() {
  if (!hiddenWithMain_) return;
  hiddenWithMain_ = false;
  SetOnTop(true);
  show();
}

frm_texture_t& frm_texture() {
  if (!g_frm_texture) {
    g_frm_texture = new frm_texture_t(frm_main());
    g_frm_texture->Load();
  }
  return *g_frm_texture;
}

bool frm_texture_exists() { return g_frm_texture != nullptr; }

void AttachTextureWindow(frm_main_t& window) {
  window.showTextureWindow = [](int16_t slot) {
    frm_texture_t& texture = frm_texture();
    texture.Set_Texture(slot);
    texture.Show();
  };
  window.closeTextureWindow = [] {
    if (frm_texture_exists()) frm_texture().Unload();
  };
  window.minimiseTextureWindow = [] {
    if (frm_texture_exists()) frm_texture().HideWithMainWindow();
  };
  window.restoreTextureWindow = [] {
    if (frm_texture_exists()) frm_texture().ShowWithMainWindow();
  };
}

}  // namespace wv
