/*
 * Carries out a script's steps as synthetic input on the Qt widgets, so that they take the route a
 * user's input takes. An action finds its target, by control id or as the window on top, then
 * clicks, types or sends to it, and returns an error text when the step cannot be done. Keys go to
 * whichever window has the keyboard at that moment, while the close box and the screenshot choose
 * the topmost window themselves. The window menu's commands are the exception: they are sent as a
 * message.
 */
#include "user_actions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QWheelEvent>
#include <QWindow>

#include "platform/backend.h"
#include "platform/core/messages.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "qt_dialogs.h"
#include "synthetic_input.h"
#include "window_probe.h"

namespace {

struct KeyName {
  const char* name;
  Qt::Key key;
};

constexpr KeyName kKeyNames[] = {
    {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Escape", Qt::Key_Escape},
    {"Tab", Qt::Key_Tab},       {"Space", Qt::Key_Space}, {"Backspace", Qt::Key_Backspace},
    {"Delete", Qt::Key_Delete}, {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
    {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right}, {"Home", Qt::Key_Home},
    {"End", Qt::Key_End},       {"F1", Qt::Key_F1},       {"F4", Qt::Key_F4},
    {"F10", Qt::Key_F10},
};

// The window that keyboard input reaches now: a box above the main window takes it.
QWindow* KeyboardWindow() {
  // The order matters: an open menu or combo list takes keys before a modal box, and a modal box
  // before the active window. The main window is the fallback when Qt counts none as active.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    return popup->windowHandle();
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    return modal->windowHandle();
  }
  if (QWidget* active = QApplication::activeWindow()) {
    return active->windowHandle();
  }
  QWidget* main = MainWindowWidget();
  return main ? main->windowHandle() : nullptr;
}

void ClickAt(QWidget* widget, QPoint position) {
  // Events enter through the top-level window, so the position is converted to its coordinates.
  QWidget* top = widget->window();
  SyntheticClick(top->windowHandle(), widget->mapTo(top, position));
}

void ClickWidget(QWidget* widget) {
  ClickAt(widget, widget->rect().center());
}

std::optional<std::pair<Qt::Key, QString>> KeyOf(const std::string& name) {
  for (const KeyName& known : kKeyNames) {
    if (name == known.name) {
      return std::make_pair(known.key, QString());
    }
  }
  // One byte only, so a letter outside ASCII, which takes several in UTF-8, is an unknown key
  // here. The cast keeps isalnum off negative values.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    const QChar c = QChar::fromLatin1(name[0]);
    // Qt's key codes for letters and digits equal their upper-case characters, so "a" and "A" give
    // the same key and differ in the text typed.
    return std::make_pair(static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
  }
  return std::nullopt;
}

// A key given with any of the Shift+, Ctrl+ and Alt+ prefixes.
std::optional<std::tuple<Qt::Key, QString, Qt::KeyboardModifiers>> ParseKeys(std::string keys) {
  Qt::KeyboardModifiers modifiers;
  const std::pair<const char*, Qt::KeyboardModifier> prefixes[] = {
      {"Shift+", Qt::ShiftModifier}, {"Ctrl+", Qt::ControlModifier}, {"Alt+", Qt::AltModifier}};
  // Passes repeat until none strips a prefix, so their order is free: "Ctrl+Shift+a" loses Ctrl+
  // in the first pass and Shift+ in the second, leaving "a".
  for (bool found = true; found;) {
    found = false;
    for (const auto& [prefix, modifier] : prefixes) {
      // A prefix with nothing after it is not stripped, so "Shift+" alone ends as an unknown key.
      if (keys.rfind(prefix, 0) == 0 && keys.size() > std::strlen(prefix)) {
        modifiers |= modifier;
        keys.erase(0, std::strlen(prefix));
        found = true;
      }
    }
  }
  const auto key = KeyOf(keys);
  if (!key) {
    return std::nullopt;
  }
  // A key with Ctrl or Alt types nothing.
  const QString text =
      modifiers & (Qt::ControlModifier | Qt::AltModifier) ? QString() : key->second;
  // Shift+a types "A"; named keys such as Tab have no text to change.
  return std::make_tuple(key->first, modifiers & Qt::ShiftModifier ? text.toUpper() : text,
                         modifiers);
}

}  // namespace

void ActivateTopWindow() {
  // An open popup is left alone, with the active window as it is.
  if (QApplication::activePopupWidget()) {
    return;
  }
  QWidget* top = QApplication::activeModalWidget();
  if (!top) {
    top = MainWindowWidget();
  }
  // Activating is skipped when the window is already active or not visible.
  if (top && top->isVisible() && QApplication::activeWindow() != top) {
    QApplication::setActiveWindow(top);
  }
}

ActionError ClickControl(int id) {
  std::string error;
  HWND control = FindControl(id, error);
  if (!control) {
    return error;
  }
  // A hidden control is not there to be clicked; a disabled one takes no input by itself.
  if (QWidget* widget = QtWidgetOf(control); widget && widget->isVisible()) {
    ClickWidget(widget);
  }
  return std::nullopt;
}

ActionError PressKey(const std::string& keys) {
  const auto parsed = ParseKeys(keys);
  if (!parsed) {
    return "unknown key \"" + keys + "\"";
  }
  QWindow* window = KeyboardWindow();
  if (!window) {
    return "no window takes the keyboard";
  }
  const auto& [key, text, modifiers] = *parsed;
  SyntheticKey(window, key, text, modifiers);
  return std::nullopt;
}

ActionError TypeText(const std::string& text) {
  for (const QChar c : QString::fromStdString(text)) {
    // Looked up again for each character, since the one before may have opened or closed a window.
    QWindow* window = KeyboardWindow();
    if (!window) {
      return "no window takes the keyboard";
    }
    const bool latin = c.unicode() < 0x80 && c.isLetterOrNumber();
    // Other characters go out as an unknown key, and their text alone says what was typed.
    const Qt::Key key = latin ? static_cast<Qt::Key>(c.toUpper().unicode())
                              : (c == ' ' ? Qt::Key_Space : Qt::Key_unknown);
    // A capital is sent without Shift: "A" is the key A with the text "A".
    SyntheticKey(window, key, QString(c), Qt::NoModifier);
  }
  return std::nullopt;
}

ActionError PutOnClipboard(const std::string& text) {
  const QString wanted = QString::fromStdString(text);
  QGuiApplication::clipboard()->setText(wanted);
  // A platform without a clipboard keeps nothing, and Ctrl+V would paste nothing.
  if (QGuiApplication::clipboard()->text() != wanted) {
    return std::string("the clipboard did not take the text");
  }
  return std::nullopt;
}

ActionError SelectComboItem(int id, int index) {
  std::string error;
  HWND control = FindControl(id, error);
  if (!control) {
    return error;
  }
  auto* combo = qobject_cast<QComboBox*>(QtWidgetOf(control));
  // A control that is no combo box gets the same answer as an index out of range; items count from
  // 0.
  if (!combo || index < 0 || index >= combo->count()) {
    return "control " + std::to_string(id) + " has no item " + std::to_string(index);
  }
  // Open the list by its arrow, then click the item, as the mouse would.
  ClickAt(combo, QPoint(combo->width() - 4, combo->height() / 2));
  QAbstractItemView* view = combo->view();
  // A disabled or hidden combo box does not open its list, and there would be no item to click.
  if (!view->isVisible()) {
    return "the list of control " + std::to_string(id) + " did not open";
  }
  const QRect item = view->visualRect(combo->model()->index(index, combo->modelColumn()));
  // visualRect is in the viewport's coordinates, so the click goes to the viewport and not to the
  // view.
  ClickAt(view->viewport(), item.center());
  return std::nullopt;
}

ActionError TurnWheel(int id, int notches) {
  std::string error;
  HWND control = FindControl(id, error);
  if (!control) {
    return error;
  }
  QWidget* widget = QtWidgetOf(control);
  const QPoint centre = widget->rect().center();
  // The wheel starts at the child under the centre, if there is one, as it would under a real
  // pointer.
  QWidget* target = widget->childAt(centre) ? widget->childAt(centre) : widget;
  const QPoint global = widget->mapToGlobal(centre);
  // Qt hands a wheel from the window system up the parents until one takes it, as it does here;
  // a wheel event sent by a program would stop at the first widget.
  for (; target; target = target->isWindow() ? nullptr : target->parentWidget()) {
    // The position is worked out afresh for each target. One notch is 120 units, so 2 notches make
    // 240, and a positive number turns the wheel away from the user.
    QWheelEvent wheel(target->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Events start out accepted; clearing the flag first means that a set flag afterwards shows
    // that a widget took the wheel.
    wheel.ignore();
    QCoreApplication::sendEvent(target, &wheel);
    if (wheel.isAccepted()) {
      break;
    }
  }
  return std::nullopt;
}

ActionError ChooseMenuCommand(UINT id) {
  QWidget* main = MainWindowWidget();
  QMenuBar* bar = main ? main->findChild<QMenuBar*>() : nullptr;
  if (!bar) {
    return std::string("the window has no menu bar");
  }
  for (QAction* popupAction : bar->actions()) {
    QMenu* popup = popupAction->menu();
    // Only the entries directly in a top menu are searched; commands in a submenu are not found. A
    // bar entry without a menu yields an empty list.
    for (QAction* action : popup ? popup->actions() : QList<QAction*>()) {
      if (!action->isSeparator() && action->data().toUInt() == id) {
        // The menu is opened only once the command is found in it, so an unknown id leaves every
        // menu shut. It has to be open before the second click, which needs the entry on screen.
        ClickAt(bar, bar->actionGeometry(popupAction).center());
        if (!popup->isVisible()) {
          return std::string("the menu did not open");
        }
        ClickAt(popup, popup->actionGeometry(action).center());
        // A disabled entry is clicked as well and gives no error.
        return std::nullopt;
      }
    }
  }
  return "the menu bar has no command " + std::to_string(id);
}

ActionError SendSysCommand(UINT command) {
  CWnd* main = AfxGetMainWnd();
  if (!main || !MainWindow()) {
    return std::string("the window is closed");
  }
  // A modal box above the window keeps its window menu out of the user's reach.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != MainWindowWidget()) {
    return std::string("a modal box is open above the window");
  }
  // Sent and not posted, so the command has been handled when this returns.
  main->SendMessage(WM_SYSCOMMAND, command, 0);
  return std::nullopt;
}

ActionError PressCloseBox() {
  // A message box is on top as much as a dialog of the program is.
  QWidget* top = QApplication::activeModalWidget();
  if (!top) {
    top = MainWindowWidget();
  }
  if (!top) {
    return std::string("the window is closed");
  }
  // The answer of close is not looked at: a window that refuses to close is no error here.
  top->close();
  return std::nullopt;
}

ActionError SaveScreenshot(const std::string& path) {
  // Takes the topmost window alone, so a picture of an open menu or box does not include the main
  // window behind it.
  QWidget* top = QApplication::activePopupWidget();
  if (!top) {
    top = QApplication::activeModalWidget();
  }
  if (!top) {
    top = MainWindowWidget();
  }
  if (!top) {
    return std::string("the window is closed");
  }
  // Qt picks the image format from the path's suffix, so an unknown suffix fails like a path that
  // cannot be written.
  if (!top->grab().save(QString::fromStdString(path))) {
    return "cannot write " + path;
  }
  return std::nullopt;
}
