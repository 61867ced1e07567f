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
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
      return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    auto* window = dynamic_cast<WindowWidget*>(widget->window());
    // Only the widget the key was sent to, not each parent it climbs to. A menu bar that has
    // the keyboard is in its menu mode, whose keys are its own: Escape leaves the mode.
    if (!window || widget != (window->focusWidget() ? window->focusWidget() : window) ||
        qobject_cast<QMenuBar*>(widget)) {
      return false;
    }
    widgets::Sink* sink = ConnectedSink();
    auto* key = static_cast<QKeyEvent*>(event);
    if (!sink || IsListsEnter(widget, *key)) {
      return false;
    }
    widgets::Widget* record = RecordHolding(window);
    if (record && sink->KeyPressed(record, KeyPressOf(*key))) {
      key->accept();
      return true;
    }
    return false;
  }

 private:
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
