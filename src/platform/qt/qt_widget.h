#pragma once
// What a widgets::Widget is on Qt: the Qt widget that draws it, found again from any of its inner
// widgets. The record lives as long as the Qt widget: it is deleted with it.
//
// The widget set on Qt 6 Widgets, X11 and Wayland, implements every operation of widgets.h: the
// user's style and palette, made legible where a highlight is too faint; screen readers through
// Qt's AT-SPI bridge, with its own accessible objects for the edit boxes, the combo box and its
// list, alerts and notifications; the alarm on an absolute timerfd, read by a real-time thread
// where the system allows. Leaves out: the platform's sound for a message box (Qt on Linux has
// none), Home and End in a menu that does not scroll (Qt's menus ignore them).

#include <QPointer>
#include <QWidget>

#include "platform/dialog_manager/widgets.h"

struct widgets::Widget {
  explicit Widget(QWidget* widget);

  QPointer<QWidget> widget;
};

// The record of a widget that Create made, or of the widget that holds this one; nullptr for
// none.
widgets::Widget* RecordHolding(const QWidget* widget);
// The record's Qt widget, or nullptr.
QWidget* QtWidget(const widgets::Widget* record);
