// Top-level windows of the widget set on Qt: a dialog's frame, its modal showing and the window
// manager's requests.

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "platform/core/help_placement.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/dialog_keys_filter.h"
#include "platform/qt/qt_widget.h"
#include "platform/qt/window_role.h"
#include "platform/qt/window_widget.h"

namespace {

WindowWidget* WindowOf(const widgets::Widget* window) {
  return dynamic_cast<WindowWidget*>(QtWidget(window));
}

void CentreOnOwnerOrScreen(QWidget& window) {
  QWidget* owner = window.parentWidget();
  QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect area = owner ? owner->frameGeometry() : screen->availableGeometry();
  QRect frame = window.frameGeometry();
  frame.moveCenter(area.center());
  window.move(frame.topLeft());
}

ScreenRect ScreenRectOf(const QRect& rect) {
  return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

void PlaceBesideOwner(QWidget& window) {
  const QWidget* owner = window.parentWidget();
  if (!owner) {
    return;
  }
  const QRect frame = window.frameGeometry();
  const ScreenRect place =
      PlaceHelp(ScreenRectOf(owner->frameGeometry()), frame.width(), frame.height(),
                ScreenRectOf(owner->screen()->availableGeometry()));
  window.move(place.left, place.top);
}

}  // namespace

namespace widgets {

Widget* CreateWindow(const std::string& title, WindowFrame frame, Widget* owner) {
  static const bool filtered = [] {
    InstallDialogKeysFilter(QApplication::instance());
    return true;
  }();
  static_cast<void>(filtered);
  auto* window = new WindowWidget(QString::fromStdString(title), frame, QtWidget(owner));
  window->setFont(DialogFont());
  return new Widget(window);
}

void SetClientSize(Widget* window, Size size) {
  if (WindowWidget* widget = WindowOf(window)) {
    widget->Client()->setFixedSize(size.width, size.height);
  }
}

Size ClientSize(const Widget* window) {
  const WindowWidget* widget = WindowOf(window);
  return widget ? Size{widget->Client()->width(), widget->Client()->height()} : Size{};
}

void ShowModal(Widget* window) {
  WindowWidget* widget = WindowOf(window);
  if (!widget) {
    return;
  }
  // Modal from the moment it shows: the windows below take no input until it is hidden.
  widget->setWindowModality(Qt::ApplicationModal);
  widget->adjustSize();
  CentreOnOwnerOrScreen(*widget);
  widget->show();
  // Without a window manager nothing activates a window, so the window asks for it itself.
  widget->activateWindow();
  AnnounceShown(widget, widget->Role());
}

void ShowBeside(Widget* window) {
  WindowWidget* widget = WindowOf(window);
  if (!widget) {
    return;
  }
  if (widget->isHidden()) {
    widget->adjustSize();
    PlaceBesideOwner(*widget);
  }
  widget->show();
  widget->raise();
  AnnounceShown(widget, widget->Role());
}

void Hide(Widget* window) {
  QWidget* widget = QtWidget(window);
  if (!widget || widget->isHidden()) {
    return;
  }
  widget->hide();
  // The owner gets the keyboard back; otherwise it would go on without the focus, and its keys
  // would be dead.
  if (QWidget* owner = widget->parentWidget()) {
    owner->activateWindow();
  }
}

void Minimise(Widget* window) {
  if (QWidget* widget = QtWidget(window)) {
    widget->showMinimized();
  }
}

void Restore(Widget* window) {
  if (QWidget* widget = QtWidget(window)) {
    widget->showNormal();
  }
}

bool IsMinimised(const Widget* window) {
  const QWidget* widget = QtWidget(window);
  return widget && widget->isMinimized();
}

void StartMove(Widget* window) {
  QWidget* widget = QtWidget(window);
  if (QWindow* handle = widget ? widget->windowHandle() : nullptr) {
    handle->startSystemMove();
  }
}

}  // namespace widgets
