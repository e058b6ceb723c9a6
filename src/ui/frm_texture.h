#pragma once
// The texture window "TEXTURE": the texture of the part slot being edited,
// with the selected face's mapping drawn over it by the painter of
// render/texture_map.h, four zooms, Shrink (folds the window to its title bar
// and back), Close, and the texture coordinates under the mouse.
//
// A small tool window of the main window: it stays above it from its
// creation to its closing, is hidden while the main window is minimised and
// comes back with it. It exists from the first use of any of its operations
// to its closing, shown or not; closing discards it, and the next use creates
// it again at zoom 1.0. Only View > Texture Window shows it.

#include <cstdint>
#include <memory>

#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"

namespace wv {

class frm_main_t;
class TextureMapBox;

// Design sizes in pixels: the client area of 3840 x 4815 twips, the picture
// box's top at 960 twips and its side of 3825 twips.
inline constexpr int kTextureClientWidth = 256;
inline constexpr int kTextureClientHeight = 321;
inline constexpr int kTextureBoxTop = 64;
inline constexpr int kTextureBoxSide = 255;
// Below this outer height the window counts as folded.
inline constexpr int kTextureFoldedBelowTwips = 1200;

class frm_texture_t : public Form {
 public:
  explicit frm_texture_t(frm_main_t& owner);
  ~frm_texture_t() override;
  frm_texture_t(const frm_texture_t&) = delete;
  frm_texture_t& operator=(const frm_texture_t&) = delete;

  // 1.0, 1.5, 2.0 or 3.0.
  float zoom = 1.0f;

  Button* cmd_close = nullptr;
  OptionButton* opt_100 = nullptr;
  OptionButton* opt_150 = nullptr;
  OptionButton* opt_200 = nullptr;
  OptionButton* opt_300 = nullptr;
  Button* cmd_shrink = nullptr;
  Label* lbl_coord = nullptr;
  // The texture and the mapping; keeps what is drawn on it.
  PictureBox* Texture = nullptr;

  // Puts the window into the band of windows kept above the others (true) or
  // takes it out, keeping its position, size and visibility.
  void SetOnTop(bool on_top = true);
  // Above the other windows, and repainted with the slot's texture when the
  // slot's picture holder holds one (otherwise the box keeps what it shows).
  // Does not show the window.
  void Set_Texture(int16_t index);

  // The painter's view of the picture box.
  TextureMapBox& Box();

  void Form_Load();
  void Form_Unload();
  void cmd_close_Click();
  void cmd_shrink_Click();
  void opt_100_Click();
  void opt_150_Click();
  void opt_200_Click();
  void opt_300_Click();
  // X and Y in the box's pixels; the caption of lbl_coord becomes the texture
  // coordinates there, rounded down ("127, 0").
  void Texture_MouseMove(int Button, int Shift, float X, float Y);

  // Minimising the main window takes the window out of the top band and hides
  // it; restoring the main window shows it again, above it.
  void HideWithMainWindow();
  void ShowWithMainWindow();

 private:
  // Sizes the window and the box to the zoom, then repaints.
  void Resize_Texture();
  // The client size of the unfolded window at the current zoom.
  int ZoomedSide() const;
  void SetZoomedSize();
  void ChooseZoom(float factor);

  class Box_;
  std::unique_ptr<Box_> box_;
  bool hiddenWithMain_ = false;
};

// The texture window, created (hidden) and loaded on first use.
frm_texture_t& frm_texture();
// Whether the texture window exists (without creating it).
bool frm_texture_exists();

// Gives the main window its ways to the texture window: View > Texture
// Window's showing (with the slot's texture) and closing, and the hiding and
// showing with its own minimising and restoring.
void AttachTextureWindow(frm_main_t& window);

}  // namespace wv
