/*
 * The widget's property leads to its record, the record's QPointer back to the widget.
 */
#include "platform/qt/qt_widget.h"

namespace {

// The property by which a Qt widget names its record.
constexpr char kRecordProperty[] = "kadenzoWidget";

}  // namespace

widgets::Widget::Widget(QWidget* qtWidget) : widget(qtWidget) {
  qtWidget->setProperty(kRecordProperty, QVariant::fromValue(static_cast<void*>(this)));
  // The record deletes itself, so it must come from new and nothing else may delete it.
  QObject::connect(qtWidget, &QObject::destroyed, [this] { delete this; });
}

widgets::Widget* RecordHolding(const QWidget* widget) {
  // The nearest holder wins, starting with the widget itself.
  for (; widget; widget = widget->parentWidget()) {
    if (void* record = widget->property(kRecordProperty).value<void*>()) {
      return static_cast<widgets::Widget*>(record);
    }
  }
  return nullptr;
}

QWidget* QtWidget(const widgets::Widget* record) {
  return record ? record->widget.data() : nullptr;
}
