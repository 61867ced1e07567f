#pragma once
// The Qt dialog behind a dialog window. It turns what Qt does on its own into the messages the
// program routes: Escape into IDCANCEL, the close box into the close system command, Enter and
// Escape in a combo box's text field into the dialog's keys, and the platform's own keys into
// their messages (F1 into WM_HELP, Alt+Space into the window menu, Alt+F4 into closing). Tab moves
// the focus in the dialog's own tab order.

#include <QDialog>

#include "platform/core/types.h"

class SystemMenu;

class DialogWidget : public QDialog {
 public:
  DialogWidget(HWND hWnd, QWidget* parent);

  HWND Handle() const { return m_hWnd; }
  void SetSystemMenu(SystemMenu* menu) { m_systemMenu = menu; }
  // Makes Enter and Escape in this text field act on the dialog, as in any other box.
  void PassDialogKeys(QWidget* field);

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Tab and Shift+Tab, from any control and from a control being hidden or disabled.
  bool focusNextPrevChild(bool next) override;

 private:
  void AddShortcut(const QKeySequence& keys, void (DialogWidget::*action)());
  void SendHelp();
  void OpenSystemMenu();
  void SendClose();

  HWND m_hWnd;
  SystemMenu* m_systemMenu = nullptr;
};
