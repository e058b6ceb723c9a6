#pragma once
// Keyboard and mouse codes as the handlers test them: virtual-key codes
// (13 Enter, 27 Esc, 37-40 arrows, 48-57 digits, 65-90 letters, 112-123 F1-F12),
// shift state 1 Shift + 2 Ctrl + 4 Alt, mouse buttons 1 left, 2 right, 4 middle.

#include <Qt>

class QKeyEvent;

namespace wv {

inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;

inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The virtual-key code of a key event; 0 for keys without one.
int VirtualKeyCode(const QKeyEvent& e);
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int ShiftState(Qt::KeyboardModifiers modifiers);
// One button (the one pressed or released).
int MouseButtonCode(Qt::MouseButton b);
// The set of held buttons, as a move event reports them.
int MouseButtonsState(Qt::MouseButtons bs);

}  // namespace wv
