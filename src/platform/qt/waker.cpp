/*
 * Turns readiness of the alarm's descriptor into a dialog_manager::WakeUp call on the event loop.
 */
#include "platform/qt/waker.h"

#include "platform/qt/qt_widget.h"

Waker::Waker() : m_notifier(m_alarm.FileDescriptor(), QSocketNotifier::Read) {
  QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] {
    m_alarm.Ring();
    dialog_manager::WakeUp();
  });
}
