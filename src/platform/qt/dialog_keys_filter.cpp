#include "platform/qt/dialog_keys_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/qt/drop_down_combo.h"
#include "platform/qt/key_press.h"
#include "platform/qt/qt_widget.h"
#include "platform/qt/window_widget.h"

namespace {

class DialogKeysFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWidget* widget = KeyTarget(watched, event);
    if (!widget) {
      return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
      KeepAccessKey(*key);
      return false;
    }
    if (IsListsEnter(widget, *key)) {
      return false;
    }
    widgets::Widget* record = RecordHolding(widget->window());
    if (record && dialog_manager::KeyPressed(record, KeyPressOf(*key))) {
      key->accept();
      return true;
    }
    return false;
  }

 private:
  // The dialog's widget that a key press (or the shortcut check before it) was sent to; nullptr
  // for any other event, a parent it climbs to, or a widget of another window. A menu bar that
  // has the keyboard is in its menu mode, whose keys are its own: Escape leaves the mode.
  static QWidget* KeyTarget(QObject* watched, const QEvent* event) {
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) ||
        !watched->isWidgetType()) {
      return nullptr;
    }
    auto* widget = static_cast<QWidget*>(watched);
    auto* window = dynamic_cast<WindowWidget*>(widget->window());
    if (!window || widget != (window->focusWidget() ? window->focusWidget() : window) ||
        qobject_cast<QMenuBar*>(widget)) {
      return nullptr;
    }
    return widget;
  }

  // Alt with a letter is an access key, the dialog's own, handled at its key press like every
  // other key, not first as the menu bar's shortcut. A screen reader that sees each key press
  // before the program holds the press back, but not the shortcut: the Alt pressed before it
  // would then reach the menu the shortcut opened, and close it.
  static void KeepAccessKey(QKeyEvent& key) {
    const widgets::KeyPress press = KeyPressOf(key);
    if (press.alt && !press.control && press.key == widgets::Key::kLetter) {
      key.accept();
    }
  }

  // The Enter that chose an item from a combo box's list is the list's alone.
  static bool IsListsEnter(QWidget* widget, const QKeyEvent& key) {
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
      if (auto* combo = dynamic_cast<DropDownCombo*>(widget)) {
        return combo->IsListsEnter(key);
      }
    }
    return false;
  }
};

}  // namespace

void InstallDialogKeysFilter(QObject* application) {
  application->installEventFilter(new DialogKeysFilter(application));
}
