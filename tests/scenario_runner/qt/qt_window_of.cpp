/*
 * Maps between window handles and Qt widgets; a null handle gives a null widget.
 */
#include "qt_window_of.h"

#include "platform/dialog_manager/window.h"
#include "platform/qt/qt_widget.h"

QWidget* QtWidgetOf(HWND window) {
  return window ? QtWidget(window->Widget()) : nullptr;
}

HWND WindowOfQtWidget(const QWidget* widget) {
  return HWND__::Of(RecordHolding(widget));
}
