#include "ui/frm_options.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>

#include "model/app_globals.h"
#include "render/gl_colour.h"
#include "render/ogl_graphics.h"
#include "toolkit/appearance.h"
#include "ui/edit_page_controls.h"
#include "ui/frm_main.h"

namespace wv {

namespace {

frm_options_t* g_frm_options = nullptr;

int32_t ColourOf(const std::array<int32_t, 4>& setting) { return RGB(setting[0], setting[1], setting[2]); }

void StoreColour(int32_t colour, std::array<int32_t, 4>& setting) {
  setting[0] = colour % 256;
  setting[1] = (colour / 256) % 256;
  setting[2] = (colour / 65536) % 256;
}

}  // namespace

frm_options_t::frm_options_t(frm_main_t& owner) : Form(&owner), cmdiag_colour(this) {
  setObjectName("frm_options");
  SetCaption("Options");
  setAttribute(Qt::WA_DeleteOnClose);
  SetDesignFont(this);
  QWidget* client = Client();

  // In tab order.
  cmd_OK = edit_page::NewButton(client, "cmd_OK", "&Apply", {2760, 120, 1215, 495});
  cmd_OK->SetDefault(true);
  cmd_Cancel = edit_page::NewButton(client, "cmd_Cancel", "&Cancel", {2760, 840, 1215, 495});
  cmd_Cancel->SetCancel(true);
  Label1 = edit_page::NewLabel(client, "Label1", "Line Weight:", {120, 120, 975, 255});
  scr_weight = edit_page::NewHScrollBar(client, "scr_weight", {1200, 120, 1335, 255});
  scr_weight->setRange(kMinLineWeight, kMaxLineWeight);
  scr_weight->SetSmallChange(1);
  scr_weight->SetLargeChange(1);
  // A stop of the tab order: the arrow keys change the weight.
  scr_weight->setFocusPolicy(Qt::StrongFocus);
  Label2 = edit_page::NewLabel(client, "Label2", "Line Colour:", {120, 540, 975, 255});
  Label3 = edit_page::NewLabel(client, "Label3", "Sky Colour:", {120, 1020, 975, 255});
  pic_line = new PictureBox(client);
  pic_line->setObjectName("pic_line");
  PlaceTwips(pic_line, 1200, 480, 1335, 375);
  pic_sky = new PictureBox(client);
  pic_sky->setObjectName("pic_sky");
  PlaceTwips(pic_sky, 1200, 960, 1335, 375);
  for (PictureBox* swatch : {pic_line, pic_sky}) swatch->setCursor(Qt::PointingHandCursor);
  chk_save = edit_page::NewCheckBox(client, "chk_save", "Incremental Saves?", {120, 1440, 2415, 255});
  setTabOrder(cmd_OK, cmd_Cancel);
  setTabOrder(cmd_Cancel, scr_weight);
  setTabOrder(scr_weight, chk_save);

  SetBorder(FormBorder::FixedDialog);
  SetClientSize(kOptionsClientWidth, kOptionsClientHeight);

  onLoad = [this] { Form_Load(); };
  // Closed is discarded: the next opening makes a new window.
  onUnload = [this](int16_t&) {
    if (g_frm_options == this) g_frm_options = nullptr;
  };
  cmd_OK->onClick = [this] { cmd_OK_Click(); };
  cmd_Cancel->onClick = [this] { cmd_Cancel_Click(); };
  pic_line->onClick = [this] { pic_line_Click(); };
  pic_sky->onClick = [this] { pic_sky_Click(); };
}

frm_options_t::~frm_options_t() {
  if (g_frm_options == this) g_frm_options = nullptr;
}

void frm_options_t::Form_Load() {
  pic_line->SetBackColor(ColourOf(LineColour));
  pic_sky->SetBackColor(ColourOf(SkyColour));
  // Only a hand-edited settings file holds a weight outside the bar's range;
  // the bar shows the nearest weight it offers, and Apply stores that.
  scr_weight->SetValue(std::clamp<int32_t>(LineWeight, kMinLineWeight, kMaxLineWeight));
  chk_save->SetValue(IncrementalSave ? 1 : 0);
  // The first stop of the tab order has the keyboard when the window opens.
  cmd_OK->setFocus();
}

void frm_options_t::PickColour(PictureBox* swatch) {
  cmdiag_colour.SetFlags(kColourFlagStartFromColour);
  cmdiag_colour.SetColor(swatch->BackColor());
  if (cmdiag_colour.ShowColor()) swatch->SetBackColor(cmdiag_colour.Color());
}

void frm_options_t::pic_line_Click() { PickColour(pic_line); }
void frm_options_t::pic_sky_Click() { PickColour(pic_sky); }

void frm_options_t::cmd_OK_Click() {
  LineWeight = static_cast<int16_t>(scr_weight->Value());
  IncrementalSave = chk_save->Value() != 0;
  StoreColour(pic_line->BackColor(), LineColour);
  StoreColour(pic_sky->BackColor(), SkyColour);
  // The rendering context is current from start-up to the end; the next
  // frame clears with the new colour.
  if (OGL.Context())
    glClearColor(AppliedColourGL(SkyColour[0]), AppliedColourGL(SkyColour[1]), AppliedColourGL(SkyColour[2]), 0.0f);
  Unload();
}

void frm_options_t::cmd_Cancel_Click() { Unload(); }

frm_options_t& frm_options() {
  if (!g_frm_options) {
    g_frm_options = new frm_options_t(frm_main());
    g_frm_options->Load();
  }
  return *g_frm_options;
}

bool frm_options_exists() { return g_frm_options != nullptr; }

void AttachOptionsWindow(frm_main_t& window) {
  window.showOptionsWindow = [] {
    frm_options_t& options = frm_options();
    options.Show();
    options.BringToForeground();
  };
}

}  // namespace wv
