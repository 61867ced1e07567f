// Icons and painting of the widget set on Qt.

#include <QPainter>
#include <QToolButton>
#include <memory>
#include <vector>

#include "platform/qt/icons.h"
#include "platform/qt/qt_widget.h"
#include "platform/qt/window_widget.h"

namespace widgets {

HICON__* CreateIcon(std::span<const std::uint8_t> ico) {
  // Icons are never released while the program runs; the widget set owns them to its end.
  static std::vector<std::unique_ptr<HICON__>> icons;
  QIcon icon = IconFromIco(ico);
  if (icon.isNull()) {
    return nullptr;
  }
  // The vector may move its unique_ptrs as it grows, but each HICON__ stays put, so pointers
  // handed out earlier remain valid.
  return icons.emplace_back(std::make_unique<HICON__>(HICON__{icon})).get();
}

int IconSize() {
  return kIconSize;
}

void SetWindowIcon(Widget* window, HICON__* icon) {
  auto* widget = dynamic_cast<WindowWidget*>(QtWidget(window));
  if (!widget) {
    return;
  }
  // A null icon clears the window's own, while the menu button keeps the one it last had.
  widget->setWindowIcon(icon ? icon->icon : QIcon());
  if (icon && widget->WindowMenuButton()) {
    widget->WindowMenuButton()->setIcon(icon->icon);
  }
}

HDC__* BeginPaint(Widget* window) {
  // The caller gets an object even without a widget, its painter then not begun, and must pass it
  // to EndPaint.
  auto* painting = new HDC__;
  if (QWidget* widget = QtWidget(window)) {
    painting->widget = widget;
    painting->painter.begin(widget);
  }
  return painting;
}

void EndPaint(HDC__* painting) {
  // Destroying the painter ends the painting on the widget.
  delete painting;
}

void FillBackground(HDC__* painting) {
  if (painting && painting->widget) {
    painting->painter.fillRect(painting->widget->rect(), painting->widget->palette().window());
  }
}

// False tells the caller that nothing was drawn.
bool DrawIcon(HDC__* painting, int x, int y, HICON__* icon) {
  if (!painting || !icon) {
    return false;
  }
  painting->painter.drawPixmap(x, y, icon->icon.pixmap(kIconSize, kIconSize));
  return true;
}

}  // namespace widgets
