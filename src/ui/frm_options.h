#pragma once
// The options window "Options" (Tools > Options...): the line weight, the line
// colour, the sky colour (the 3D view's background) and the incremental-save
// switch. It shows the current settings when it opens; its controls are the
// only copy of the edited values until Apply stores all of them at once (the
// new background shows from the next frame on; the settings file gets them
// when the program closes). Cancel discards the changes. Not modal: the main
// window stays usable while it is open. Apply and Cancel both close it, and
// closing discards it, so every opening reads the settings afresh.

#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/colour_dialog.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"

namespace wv {

class frm_main_t;

// The design client size: 4065 x 1800 twips.
inline constexpr int kOptionsClientWidth = 271;
inline constexpr int kOptionsClientHeight = 120;
// The line weights the scroll bar offers.
inline constexpr int kMinLineWeight = 1;
inline constexpr int kMaxLineWeight = 10;

class frm_options_t : public Form {
 public:
  explicit frm_options_t(frm_main_t& owner);
  ~frm_options_t() override;
  frm_options_t(const frm_options_t&) = delete;
  frm_options_t& operator=(const frm_options_t&) = delete;

  Button* cmd_OK = nullptr;      // "&Apply", pressed by Enter
  Button* cmd_Cancel = nullptr;  // "&Cancel", pressed by Esc
  Label* Label1 = nullptr;
  ScrollBar* scr_weight = nullptr;
  Label* Label2 = nullptr;
  Label* Label3 = nullptr;
  // Swatches: the back colour is the line colour and the sky colour.
  PictureBox* pic_line = nullptr;
  PictureBox* pic_sky = nullptr;
  CheckBox* chk_save = nullptr;
  ColourDialog cmdiag_colour;

  // Fills the controls from the settings.
  void Form_Load();
  // The colour dialog, started from the swatch's colour; cancelling it keeps
  // the swatch as it was.
  void pic_line_Click();
  void pic_sky_Click();
  // Apply: stores the four settings, sets the clear colour (the sky colour
  // divided by 255) and closes the window.
  void cmd_OK_Click();
  // Closes the window; nothing changes.
  void cmd_Cancel_Click();

 private:
  void PickColour(PictureBox* swatch);
};

// The options window, created and loaded on first use.
frm_options_t& frm_options();
// Whether the options window exists (without creating it).
bool frm_options_exists();

// Gives the main window's Tools > Options... its window.
void AttachOptionsWindow(frm_main_t& window);

}  // namespace wv
