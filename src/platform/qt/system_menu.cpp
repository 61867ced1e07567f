#include "platform/qt/system_menu.h"

#include <QStyle>

#include "platform/messages.h"
#include "platform/qt/window_handle.h"

SystemMenu::SystemMenu(HWND hWnd, QWidget* window) : QMenu(window), m_hWnd(hWnd), m_window(window) {
  m_restore = addAction(QStringLiteral("元のサイズに戻す(&R)"));
  m_restore->setData(SC_RESTORE);
  addAction(QStringLiteral("移動(&M)"))->setData(SC_MOVE);
  m_minimise = addAction(QStringLiteral("最小化(&N)"));
  m_minimise->setData(SC_MINIMIZE);
  addSeparator();
  addAction(QStringLiteral("閉じる(&C)\tAlt+F4"))->setData(SC_CLOSE);

  connect(this, &QMenu::aboutToShow, this, &SystemMenu::UpdateEntries);
  connect(this, &QMenu::triggered, this,
          [this](QAction* action) { m_hWnd->Send(WM_SYSCOMMAND, action->data().toUInt(), 0); });
}

QToolButton* SystemMenu::CreateOpenButton(QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAccessibleName(QStringLiteral("システム メニュー"));
  const QIcon icon = m_window->windowIcon();
  button->setIcon(icon.isNull() ? m_window->style()->standardIcon(QStyle::SP_TitleBarMenuButton)
                                : icon);
  connect(button, &QToolButton::clicked, this,
          [this, button] { popup(button->mapToGlobal(QPoint(0, button->height()))); });
  return button;
}

void SystemMenu::UpdateEntries() {
  const bool minimised = m_window->isMinimized();
  m_restore->setEnabled(minimised);
  m_minimise->setEnabled(!minimised);
}
