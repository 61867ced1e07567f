#pragma once
// What an HWND points to: a dialog or one of its controls, with the widget that draws it, its
// id and style, and the class's own handling of the messages that nothing routed. A message sent
// to a window goes to the framework, which routes it or hands it back to the class.

#include <string>

#include "platform/core/types.h"
#include "platform/dialog_manager/widgets.h"

struct HWND__ {
  HWND__(widgets::Widget* widget, int id, DWORD style, HWND parent);
  virtual ~HWND__();
  HWND__(const HWND__&) = delete;
  HWND__& operator=(const HWND__&) = delete;

  widgets::Widget* Widget() const { return m_widget; }
  int Id() const { return m_id; }
  DWORD Style() const { return m_style; }
  void SetStyleBits(DWORD bits, bool set) { m_style = set ? m_style | bits : m_style & ~bits; }
  // The dialog a control belongs to; nullptr for a dialog.
  HWND Parent() const { return m_parent; }
  virtual bool IsDialog() const { return false; }

  // A message to this window: the framework routes it, else the class handles it.
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam);
  // The class's own handling of a message that nothing routed.
  virtual LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam);

  virtual std::string Text() const;
  virtual void SetText(const std::string& text);
  // Takes the window off the screen.
  virtual void Destroy();

  // The window a widget is; nullptr for a widget of no window.
  static HWND Of(const widgets::Widget* widget);

 private:
  widgets::Widget* m_widget;
  int m_id;
  DWORD m_style;
  HWND m_parent;
};
