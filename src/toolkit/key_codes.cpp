/*
 * Translates Qt's key, modifier and mouse button values into the numeric codes the handlers
 * compare with. The functions keep no state, and the event overload of VirtualKeyCode just unpacks
 * its event. The keypad modifier matters because Qt uses one key value for a digit or operator
 * wherever it is pressed, while the codes differ.
 */
#include "toolkit/key_codes.h"

#include <QKeyEvent>

namespace wv {

int VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  // Qt numbers letters, digits and function keys consecutively, so an offset is enough. Upper and
  // lower case share one key value: both a and A give 65.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  // A 5 gives 101 on the keypad and 53 in the main row.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? 96 + (key - Qt::Key_0) : '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; the handlers see the same code 9 and tell the two apart by
    // the shift state.
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Asterisk: return keypad ? 106 : 0;
    // Off the keypad, plus shares 187 with the equals sign, so a shortcut on that key works with
    // or without Shift.
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return 0;
  }
}

int VirtualKeyCode(const QKeyEvent& e) { return VirtualKeyCode(e.key(), e.modifiers()); }

// The masks are separate bits that add up: Shift with Ctrl gives 3, and all three give 7.
int ShiftState(Qt::KeyboardModifiers modifiers) {
  int s = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) s |= kShiftMask;
  if (modifiers.testFlag(Qt::ControlModifier)) s |= kCtrlMask;
  if (modifiers.testFlag(Qt::AltModifier)) s |= kAltMask;
  return s;
}

int MouseButtonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    // Other buttons, such as the side buttons, give 0, the same as no button.
    default: return 0;
  }
}

// Buttons held together are combined, so left and middle give 5; a single button gives the same
// value as in MouseButtonCode.
int MouseButtonsState(Qt::MouseButtons bs) {
  int s = 0;
  if (bs.testFlag(Qt::LeftButton)) s |= kLeftButton;
  if (bs.testFlag(Qt::RightButton)) s |= kRightButton;
  if (bs.testFlag(Qt::MiddleButton)) s |= kMiddleButton;
  return s;
}

}  // namespace wv
