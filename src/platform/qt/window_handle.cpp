#include "platform/qt/window_handle.h"

#include "platform/messages.h"
#include "platform/qt/connected_events.h"

HWND__::HWND__(QWidget* widget, int id, DWORD style, HWND parent)
    : m_widget(widget), m_id(id), m_style(style), m_parent(parent) {}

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
    m_parent->Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_id), code),
                   reinterpret_cast<LPARAM>(this));
  }
}
