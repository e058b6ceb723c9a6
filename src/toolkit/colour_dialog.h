#pragma once
// The colour dialog (`cmdiag_colour`): colour in and out as
// red + 256 * green + 65536 * blue; flag 1 starts it from the given colour
// (otherwise from black). Cancelling leaves the colour as it was.

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace wv {

inline constexpr int kColourFlagStartFromColour = 1;

// A test hook answers instead of showing: the starting colour in, the chosen
// colour or nullopt (cancelled) out.
using ColourDialogHook = std::function<std::optional<int32_t>(int32_t start)>;
ColourDialogHook SetColourDialogHook(ColourDialogHook hook);

class ColourDialog {
 public:
  explicit ColourDialog(QWidget* parent = nullptr) : parent_(parent) {}

  void SetFlags(int flags) { flags_ = flags; }
  int Flags() const { return flags_; }
  void SetColor(int32_t c) { colour_ = c; }
  int32_t Color() const { return colour_; }

  // Modal; true when a colour was chosen (Color holds it).
  bool ShowColor();

 private:
  QWidget* parent_;
  int flags_ = 0;
  int32_t colour_ = 0;
};

}  // namespace wv
