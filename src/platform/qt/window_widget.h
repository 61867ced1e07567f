#pragma once
// The Qt dialog behind a window: its menu bar strip above the client area where the controls
// go. It reports what Qt does on its own to the dialog manager: the close box, Escape as Qt's
// dialogs take it, painting. Keys reach the dialog manager before this widget sees them.

#include <QDialog>

#include "platform/dialog_manager/widgets.h"

class QMenuBar;
class QToolButton;

class WindowWidget : public QDialog {
 public:
  WindowWidget(const QString& title, widgets::WindowFrame frame, QWidget* owner);

  QWidget* Client() const { return m_client; }
  widgets::WindowRole Role() const { return m_role; }
  QMenuBar* MenuBar() const { return m_menuBar; }
  QToolButton* WindowMenuButton() const { return m_windowMenuButton; }
  void SetMenuBar(QMenuBar* bar, QToolButton* windowMenuButton);

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Tab and Shift+Tab are the dialog manager's; Qt must not walk the focus on its own.
  bool focusNextPrevChild(bool next) override;

 private:
  QWidget* m_client;
  widgets::WindowRole m_role;
  QMenuBar* m_menuBar = nullptr;
  QToolButton* m_windowMenuButton = nullptr;
};
