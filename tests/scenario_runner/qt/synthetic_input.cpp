/*
 * Builds clicks and key strokes out of single events and passes them to Qt's own test entry
 * points. A click is a move, a press and a release; a key stroke is wrapped in presses and
 * releases of its modifier keys, as on a real keyboard.
 */
#include "synthetic_input.h"

#include <QTest>

namespace {

// Event times advance far enough between clicks that no two make a double click.
ulong NextTimestamp() {
  static ulong timestamp = 0;
  return timestamp += 1000;
}

void SendKey(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             const QString& text = QString()) {
  qt_handleKeyEvent(window, type, key, modifiers, text);
}

}  // namespace

void SyntheticClick(QWindow* window, QPoint position) {
  const QPointF local(position);
  const QPointF global(window->mapToGlobal(position));
  const ulong time = NextTimestamp();
  // The pointer arrives with no button down, so the widget sees it before the press.
  qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::NoButton, QEvent::MouseMove,
                      Qt::NoModifier, static_cast<int>(time));
  qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                      QEvent::MouseButtonPress, Qt::NoModifier, static_cast<int>(time));
  // The state after the event comes first and has no button left; the button that changed comes
  // second.
  qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                      QEvent::MouseButtonRelease, Qt::NoModifier, static_cast<int>(time + 1));
}

void SyntheticKey(QWindow* window, Qt::Key key, const QString& text,
                  Qt::KeyboardModifiers modifiers) {
  const std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[] = {
      {Qt::ShiftModifier, Qt::Key_Shift},
      {Qt::ControlModifier, Qt::Key_Control},
      {Qt::AltModifier, Qt::Key_Alt},
  };
  // The modifiers down so far. For Shift and Ctrl, Shift goes down with none held, Ctrl with Shift
  // held, and the key itself with both.
  Qt::KeyboardModifiers held;
  for (const auto& [modifier, modifierKey] : modifierKeys) {
    if (modifiers & modifier) {
      SendKey(window, QEvent::KeyPress, modifierKey, held);
      held |= modifier;
    }
  }
  SendKey(window, QEvent::KeyPress, key, modifiers, text);
  SendKey(window, QEvent::KeyRelease, key, modifiers, text);
  for (const auto& [modifier, modifierKey] : modifierKeys) {
    if (modifiers & modifier) {
      // The release still carries its own modifier, which is dropped only afterwards.
      SendKey(window, QEvent::KeyRelease, modifierKey, held);
      held &= ~modifier;
    }
  }
}
