/*
 * Ties each widget to the window object that stands for it, through one map that the constructor
 * fills and the destructor clears, while text and visibility are passed on to the widget.
 */
#include "platform/dialog_manager/window.h"

#include <unordered_map>

#include "platform/backend.h"

namespace {

std::unordered_map<const widgets::Widget*, HWND>& WindowsByWidget() {
  static std::unordered_map<const widgets::Widget*, HWND> windows;
  return windows;
}

}  // namespace

HWND__::HWND__(widgets::Widget* widget, int id, DWORD style, HWND parent)
    : m_widget(widget), m_id(id), m_style(style), m_parent(parent) {
  WindowsByWidget()[widget] = this;
}

HWND__::~HWND__() {
  // Unmapped first, so Of() no longer finds this window while the framework lets go of it.
  WindowsByWidget().erase(m_widget);
  framework::WindowGone(this);
}

HWND HWND__::Of(const widgets::Widget* widget) {
  const auto found = WindowsByWidget().find(widget);
  return found == WindowsByWidget().end() ? nullptr : found->second;
}

LRESULT HWND__::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  return framework::Deliver(this, message, wParam, lParam);
}

LRESULT HWND__::Procedure(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  return 0;
}

std::string HWND__::Text() const {
  return widgets::Text(m_widget);
}

void HWND__::SetText(const std::string& text) {
  widgets::SetText(m_widget, text);
}

void HWND__::Destroy() {
  // Only hides the widget; the object and its map entry last until the destructor runs.
  widgets::SetShown(m_widget, false);
}
