/*
 * Translates a Qt key event into the toolkit-neutral KeyPress: KeyOf sorts the key code into a
 * kind, and KeyPressOf adds the character and the modifiers.
 */
#include "platform/qt/key_press.h"

namespace {

using widgets::Key;

Key KeyOf(int code) {
  switch (code) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return Key::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::kEnter;
    case Qt::Key_Escape:
      return Key::kEscape;
    case Qt::Key_Space:
      return Key::kSpace;
    case Qt::Key_Left:
      return Key::kLeft;
    case Qt::Key_Right:
      return Key::kRight;
    case Qt::Key_Up:
      return Key::kUp;
    case Qt::Key_Down:
      return Key::kDown;
    case Qt::Key_Home:
      return Key::kHome;
    case Qt::Key_End:
      return Key::kEnd;
    case Qt::Key_F1:
      return Key::kF1;
    case Qt::Key_F4:
      return Key::kF4;
    case Qt::Key_F10:
      return Key::kF10;
    default:
      break;
  }
  // Digits count as letters here, so Alt with a digit is treated like Alt with a letter.
  const bool letter =
      (code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9);
  return letter ? Key::kLetter : Key::kOther;
}

}  // namespace

widgets::KeyPress KeyPressOf(const QKeyEvent& event) {
  const Key key = KeyOf(event.key());
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Qt's codes for these keys are the ASCII capitals and digits, so they fit a char, and A gives
  // 'A' with or without Shift. Other kinds carry '\0'.
  return {key, key == Key::kLetter ? static_cast<char>(event.key()) : '\0',
          // Qt names Shift+Tab a key of its own.
          (modifiers & Qt::ShiftModifier) != 0 || event.key() == Qt::Key_Backtab,
          (modifiers & Qt::ControlModifier) != 0, (modifiers & Qt::AltModifier) != 0};
}
