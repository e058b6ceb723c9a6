#pragma once
// The controls of the main window that the editing code itself steps and
// sets: the selection up-downs of the Elements page and the node selector and
// coordinate up-downs of the Nodes page.
//
// The editing code sits below the window layer and reaches those controls
// through this interface, by an enumerated selector; the main window
// implements it and installs itself at start-up. While none is installed the
// base class answers the design-time values (every value 0) and setting a
// control does nothing.
//
// A value set here behaves as if the user had changed it: the up-down's
// change handler runs, and only when the value really changes. A value
// outside the up-down's range is refused with a wv::Failure and changes
// nothing.

#include <cstdint>

namespace wv {

enum class EditUpDown {
  upd_3_elem,  // Element #
  upd_3_pb,    // Piggyback #
  upd_4_node,  // the node selector
  upd_4_x,     // the shown node's X, Y and Z, -32767 to 32767
  upd_4_y,
  upd_4_z,
};

class EditWindow {
 public:
  virtual ~EditWindow() = default;

  virtual int32_t UpDownValue(EditUpDown) const { return 0; }
  virtual void SetUpDownValue(EditUpDown, int32_t) {}
  // A maximum that leaves the value above it brings the value down to it
  // (raising the change handler).
  virtual void SetUpDownMax(EditUpDown, int32_t) {}
};

// Installs the window the editing code talks to (nullptr: none); answers the
// previous one. The caller keeps ownership.
EditWindow* SetEditWindow(EditWindow* window);

// The installed window, or the design-time stand-in.
EditWindow& GetEditWindow();

}  // namespace wv
