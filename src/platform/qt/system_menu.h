#pragma once
// The window menu of a dialog. A Linux window manager's own menu cannot take the program's
// entries, so the dialog carries its own: restore, move, minimise and close (move and close for a
// window without a minimise box), then whatever the program appends, each entry sending its
// system command to the window. An entry that cannot act now is greyed.

#include <QMenu>
#include <QToolButton>

#include "platform/core/types.h"

class SystemMenu : public QMenu {
 public:
  SystemMenu(HWND hWnd, QWidget* window, bool minimisable);

  void AppendSeparator() { addSeparator(); }
  void AppendCommand(UINT id, const QString& text);
  // Opens the menu below its button, or at the window's top-left corner when it has none.
  void PopupAtWindowCorner();
  // Draws the window's icon on the button that opens the menu.
  void ShowWindowIcon(const QIcon& icon);

  // The button at the left end of a menu bar, drawn with the window's icon, that opens the menu.
  QToolButton* CreateOpenButton(QWidget* parent);

 private:
  void UpdateEntries();

  HWND m_hWnd;
  QWidget* m_window;
  QAction* m_restore = nullptr;
  QAction* m_minimise = nullptr;
  QToolButton* m_openButton = nullptr;
};

// What an HMENU points to: the system menu of a dialog.
struct HMENU__ {
  SystemMenu& menu;
};
