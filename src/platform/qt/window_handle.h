#pragma once
// What an HWND points to: one widget of a dialog with the platform's knowledge of it, its control
// id and style, and the handling of the requests its class answers. A message to it goes to the
// framework, which routes it or hands it back to the class; a control's notifications go to the
// window that contains it.

#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/core/types.h"

struct HWND__ {
  HWND__(QWidget* widget, int id, DWORD style, HWND parent);
  virtual ~HWND__();
  HWND__(const HWND__&) = delete;
  HWND__& operator=(const HWND__&) = delete;

  QWidget* Widget() const { return m_widget; }
  int Id() const { return m_id; }
  DWORD Style() const { return m_style; }
  // Sets or clears style bits that a request changes.
  void SetStyleBits(DWORD bits, bool set) { m_style = set ? m_style | bits : m_style & ~bits; }
  // The window whose widget is widget or contains it; nullptr for none.
  static HWND Holding(const QWidget* widget);
  HWND Parent() const { return m_parent; }
  // A message sent to this window: the framework routes it, else the class handles it.
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam);
  // The class's own handling of a message, where nothing routed it.
  virtual LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam);

  virtual std::string Text() const;
  virtual void SetText(const std::string& text);
  // Removes the window from the screen; its dialog tears the widgets down.
  virtual void Destroy();

 protected:
  // Tells the containing window that something happened to this control (WM_COMMAND).
  void Notify(WORD code);

 private:
  QPointer<QWidget> m_widget;
  int m_id;
  DWORD m_style;
  HWND m_parent;
};
