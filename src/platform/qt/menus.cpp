// Menus of the widget set on Qt: a window's menu bar with the window menu's button at its left
// end, and the popup menu the dialog manager shows there. A key in an open menu goes to the
// dialog manager, and the menu does what it answers.

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

#include "platform/qt/key_press.h"
#include "platform/qt/qt_widget.h"
#include "platform/qt/window_widget.h"

namespace {

// The property that gives a menu's popup number; -1 for the popup that ShowMenu showed.
constexpr char kPopupProperty[] = "kadenzoPopup";

WindowWidget* WindowOf(const widgets::Widget* window) {
  return dynamic_cast<WindowWidget*>(QtWidget(window));
}

// Passes a menu's keys to the dialog manager and does what it answers, through the menu's and
// the menu bar's own keys where they do the same, so that Qt ends its menu mode as it does for
// them.
class MenuKeys final : public QObject {
 public:
  MenuKeys(widgets::Widget* window, QObject* parent) : QObject(parent), m_window(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (event->type() != QEvent::KeyPress || !menu || event == m_forwarded) {
      return false;
    }
    const int popup = menu->property(kPopupProperty).toInt();
    const widgets::MenuAnswer answer = dialog_manager::MenuKeyPressed(
        m_window, popup, KeyPressOf(*static_cast<QKeyEvent*>(event)));
    // The key itself walks the menu; every other answer spends it.
    if (answer.step == widgets::MenuStep::kWalk) {
      return false;
    }
    CarryOut(menu, answer);
    return true;
  }

 private:
  void CarryOut(QMenu* menu, const widgets::MenuAnswer& answer) {
    switch (answer.step) {
      case widgets::MenuStep::kOpenPopup:
        widgets::CloseMenus(m_window);
        widgets::OpenMenuBarPopup(m_window, answer.index);
        break;
      case widgets::MenuStep::kChoose:
        Choose(menu, answer.index);
        break;
      case widgets::MenuStep::kClose:
        Forward(menu, Qt::Key_Escape);
        break;
      case widgets::MenuStep::kLeave:
        Leave();
        break;
      case widgets::MenuStep::kNothing:
      case widgets::MenuStep::kWalk:
        break;
    }
  }

  // The entry is highlighted and chosen by the menu's Enter, which closes the menus first.
  void Choose(QMenu* menu, int entry) {
    const QList<QAction*> actions = menu->actions();
    QAction* chosen = entry < 0                ? menu->activeAction()
                      : entry < actions.size() ? actions[entry]
                                               : nullptr;
    if (chosen) {
      menu->setActiveAction(chosen);
      Forward(menu, Qt::Key_Return);
    }
  }

  // A menu bar that has the keyboard is in its menu mode, which its Escape ends.
  void Leave() {
    widgets::CloseMenus(m_window);
    const WindowWidget* window = WindowOf(m_window);
    if (QMenuBar* bar = window ? window->MenuBar() : nullptr; bar && bar->hasFocus()) {
      Forward(bar, Qt::Key_Escape);
    }
  }

  // The key goes to the widget's own handling, past this filter: that one event, not the keys of
  // a modal box that the choice it makes may run meanwhile.
  void Forward(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    m_forwarded = &press;
    QCoreApplication::sendEvent(widget, &press);
    m_forwarded = nullptr;
  }

  widgets::Widget* m_window;
  const QEvent* m_forwarded = nullptr;
};

void AddItems(QMenu* menu, std::span<const widgets::MenuItem> items) {
  for (const widgets::MenuItem& item : items) {
    if (item.text.empty()) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromStdString(item.text));
    action->setData(item.id);
    action->setEnabled(item.enabled);
  }
}

void ReportChoices(QMenu* menu, widgets::Widget* window) {
  QObject::connect(menu, &QMenu::triggered, menu, [window](QAction* action) {
    dialog_manager::MenuChosen(window, action->data().toUInt());
  });
}

QToolButton* CreateWindowMenuButton(const widgets::WindowMenuButton& texts, QWidget* window,
                                    widgets::Widget* record) {
  auto* button = new QToolButton(window);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAccessibleName(QString::fromStdString(texts.name));
  button->setAccessibleDescription(QString::fromStdString(texts.description));
  // Until the program gives the window its icon, the platform's own menu symbol stands there.
  button->setIcon(window->style()->standardIcon(QStyle::SP_TitleBarMenuButton));
  QObject::connect(button, &QToolButton::clicked, button,
                   [record] { dialog_manager::WindowMenuAsked(record); });
  return button;
}

QPointer<QMenu>& ShownMenu() {
  static QPointer<QMenu> menu;
  return menu;
}

}  // namespace

namespace widgets {

void CreateMenuBar(Widget* window, std::span<const MenuPopup> popups,
                   const WindowMenuButton* windowMenu) {
  WindowWidget* widget = WindowOf(window);
  if (!widget) {
    return;
  }
  auto* bar = new QMenuBar(widget);
  auto* keys = new MenuKeys(window, bar);
  for (std::size_t i = 0; i < popups.size(); ++i) {
    QMenu* menu = bar->addMenu(QString::fromStdString(popups[i].text));
    menu->setProperty(kPopupProperty, static_cast<int>(i));
    menu->installEventFilter(keys);
    AddItems(menu, popups[i].items);
    ReportChoices(menu, window);
  }
  widget->SetMenuBar(bar,
                     windowMenu ? CreateWindowMenuButton(*windowMenu, widget, window) : nullptr);
}

void OpenMenuBarPopup(Widget* window, int popup) {
  const WindowWidget* widget = WindowOf(window);
  QMenuBar* bar = widget ? widget->MenuBar() : nullptr;
  const QList<QAction*> actions = bar ? bar->actions() : QList<QAction*>();
  if (popup < 0 || popup >= actions.size()) {
    return;
  }
  bar->setActiveAction(actions[popup]);
  // Opened from the keyboard, the menu has its first entry chosen, for Enter or the arrows.
  if (QMenu* menu = actions[popup]->menu()) {
    for (QAction* entry : menu->actions()) {
      if (!entry->isSeparator() && entry->isEnabled()) {
        menu->setActiveAction(entry);
        break;
      }
    }
  }
}

void CloseMenus(Widget* window) {
  const WindowWidget* widget = WindowOf(window);
  if (QMenuBar* bar = widget ? widget->MenuBar() : nullptr) {
    for (QAction* action : bar->actions()) {
      if (action->menu()) {
        action->menu()->hide();
      }
    }
  }
  if (ShownMenu()) {
    ShownMenu()->hide();
  }
}

// At the window menu's button, or at the window's top-left corner when it has none. The menu is
// made anew each time, with the entries as they stand.
void ShowMenu(Widget* window, std::span<const MenuItem> items) {
  WindowWidget* widget = WindowOf(window);
  if (!widget) {
    return;
  }
  auto* menu = new QMenu(widget);
  menu->setProperty(kPopupProperty, -1);
  menu->installEventFilter(new MenuKeys(window, menu));
  AddItems(menu, items);
  ReportChoices(menu, window);
  // An entry chosen through the accessibility interface leaves the menu open; a choice ends it.
  QObject::connect(menu, &QMenu::triggered, menu, &QMenu::hide);
  // Reported once the menu's own handling of the choice has returned: an entry chosen through
  // the accessibility interface answers at once, instead of when a box the command opens closes.
  QObject::connect(
      menu, &QMenu::aboutToHide, qApp,
      [owner = QPointer<QWidget>(widget), shown = QPointer<QMenu>(menu)] {
        if (shown) {
          shown->deleteLater();
        }
        widgets::Widget* window = RecordHolding(owner);
        if (window) {
          dialog_manager::MenuClosed(window);
        }
      },
      Qt::QueuedConnection);
  ShownMenu() = menu;
  const QToolButton* button = widget->WindowMenuButton();
  menu->popup(button ? button->mapToGlobal(QPoint(0, button->height()))
                     : widget->mapToGlobal(QPoint(0, 0)));
}

}  // namespace widgets
