/*
 * Walks the template popup by popup: an entry without text becomes a separator, any other an
 * action that carries its id.
 */
#include "platform/qt/menu_bar.h"

#include "platform/core/messages.h"
#include "platform/qt/window_handle.h"

QMenuBar* BuildMenuBar(const MenuTemplate& menu, HWND hWnd, QWidget* parent) {
  auto* bar = new QMenuBar(parent);
  for (const MenuPopup& popup : menu.popups) {
    QMenu* popupMenu = bar->addMenu(QString::fromUtf8(popup.text));
    for (const MenuEntry& entry : popup.entries) {
      if (!entry.text) {
        popupMenu->addSeparator();
        continue;
      }
      QAction* action = popupMenu->addAction(QString::fromUtf8(entry.text));
      action->setData(entry.id);
      // Captured by value, so the handler needs no template later; hWnd must outlive the bar.
      const WORD id = static_cast<WORD>(entry.id);
      QObject::connect(action, &QAction::triggered, bar,
                       [hWnd, id] { hWnd->Send(WM_COMMAND, MAKEWPARAM(id, 0), 0); });
    }
  }
  return bar;
}
