#include "platform/qt/system_menu.h"

#include <QStyle>

#include "platform/core/messages.h"
#include "platform/qt/window_handle.h"

SystemMenu::SystemMenu(HWND hWnd, QWidget* window, bool minimisable)
    : QMenu(window), m_hWnd(hWnd), m_window(window) {
  // A window that cannot be minimised has nothing to restore either.
  if (minimisable) {
    m_restore = addAction(QStringLiteral("元のサイズに戻す(&R)"));
    m_restore->setData(SC_RESTORE);
  }
  addAction(QStringLiteral("移動(&M)"))->setData(SC_MOVE);
  if (minimisable) {
    m_minimise = addAction(QStringLiteral("最小化(&N)"));
    m_minimise->setData(SC_MINIMIZE);
  }
  addSeparator();
  addAction(QStringLiteral("閉じる(&C)\tAlt+F4"))->setData(SC_CLOSE);

  connect(this, &QMenu::aboutToShow, this, &SystemMenu::UpdateEntries);
  // The command runs once the menu's own handling has returned: an entry chosen through the
  // accessibility interface answers at once, instead of when a box the command opens is closed.
  connect(
      this, &QMenu::triggered, this,
      [this](QAction* action) { m_hWnd->Send(WM_SYSCOMMAND, action->data().toUInt(), 0); },
      Qt::QueuedConnection);
}

void SystemMenu::AppendCommand(UINT id, const QString& text) {
  addAction(text)->setData(id);
}

void SystemMenu::ShowWindowIcon(const QIcon& icon) {
  if (m_openButton) {
    m_openButton->setIcon(icon);
  }
}

QToolButton* SystemMenu::CreateOpenButton(QWidget* parent) {
  auto* button = new QToolButton(parent);
  m_openButton = button;
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAccessibleName(QStringLiteral("システム メニュー"));
  button->setAccessibleDescription(QStringLiteral("ウィンドウの操作"));
  // Until the program gives the window its icon, the platform's own menu symbol stands there.
  button->setIcon(m_window->style()->standardIcon(QStyle::SP_TitleBarMenuButton));
  connect(button, &QToolButton::clicked, this, &SystemMenu::PopupAtWindowCorner);
  return button;
}

void SystemMenu::PopupAtWindowCorner() {
  popup(m_openButton ? m_openButton->mapToGlobal(QPoint(0, m_openButton->height()))
                     : m_window->mapToGlobal(QPoint(0, 0)));
}

void SystemMenu::UpdateEntries() {
  if (!m_restore) {
    return;
  }
  const bool minimised = m_window->isMinimized();
  m_restore->setEnabled(minimised);
  m_minimise->setEnabled(!minimised);
}
