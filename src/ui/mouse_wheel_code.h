#pragma once
// Delivers the mouse wheel to the main window while it is the active window
// of the program: Wheel_Hook when it is activated, Wheel_Unhook when another
// window (the texture or options window, a dialog) takes over.
//
// The hook watches the wheel events the window system hands to the main
// window's own surface and to its 3D view's surface, whichever control is
// under the mouse, and calls the window's MouseWheel with the signed wheel
// distance (120 per notch). Every event then goes on to its normal handling
// unchanged.

namespace wv {

class frm_main_t;

void Wheel_Hook(frm_main_t& frm);
void Wheel_Unhook();
// Whether a window is hooked now.
bool Wheel_Hooked();

}  // namespace wv
