#pragma once
// What a widgets::Widget is on Qt: the Qt widget that draws it, found again from any of its inner
// widgets. The record lives as long as the Qt widget: it is deleted with it.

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
