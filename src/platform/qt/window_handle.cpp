/*
 * Links handles and widgets both ways: the handle keeps its widget, and a property on the widget
 * holds the handle's address. Send passes a message to the connected events when there are any and
 * otherwise straight to Procedure; Notify enters the same path at the parent.
 */
#include "platform/qt/window_handle.h"

#include "platform/core/messages.h"
#include "platform/qt/connected_events.h"

namespace {

// The property by which a widget names the window it is.
constexpr char kWindowProperty[] = "kadenzoWindow";

}  // namespace

HWND__::HWND__(QWidget* widget, int id, DWORD style, HWND parent)
    : m_widget(widget), m_id(id), m_style(style), m_parent(parent) {
  widget->setProperty(kWindowProperty, QVariant::fromValue(static_cast<void*>(this)));
}

HWND HWND__::Holding(const QWidget* widget) {
  // Starts at the widget itself and climbs, so a plain child inside a control resolves to the
  // nearest enclosing handle.
  for (; widget; widget = widget->parentWidget()) {
    if (void* window = widget->property(kWindowProperty).value<void*>()) {
      return static_cast<HWND>(window);
    }
  }
  return nullptr;
}

HWND__::~HWND__() {
  if (backend::Events* events = ConnectedEvents()) {
    events->WindowGone(this);
  }
}

LRESULT HWND__::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  backend::Events* events = ConnectedEvents();
  return events ? events->Deliver(this, message, wParam, lParam)
                : Procedure(message, wParam, lParam);
}

LRESULT HWND__::Procedure(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  return 0;
}

std::string HWND__::Text() const {
  return m_widget->windowTitle().toStdString();
}

void HWND__::SetText(const std::string& text) {
  m_widget->setWindowTitle(QString::fromStdString(text));
}

void HWND__::Destroy() {
  m_widget->hide();
}

void HWND__::Notify(WORD code) {
  if (m_parent) {
    // The code fills the high word and the id the low one: id 5 with code 1 gives 0x10005.
    m_parent->Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_id), code),
                   reinterpret_cast<LPARAM>(this));
  }
}
