/*
 * Builds a dialog and its controls from a template, answers the window messages sent to it and
 * runs it modally. The constructor sets the font before anything is measured, because the dialog
 * units that size the client area and place the controls derive from it. The children are kept in
 * template order, on which radio groups and tab order rest. A close request travels as messages,
 * from SC_CLOSE to WM_CLOSE to a cancel command, and does not itself end the run. EndModal does
 * that, leaving its result in m_result for RunModal to return.
 */
#include "platform/qt/dialog_handle.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/qt/control_factory.h"
#include "platform/qt/control_handles.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/icon_handle.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/modal_run.h"
#include "platform/qt/system_menu.h"
#include "platform/qt/tab_order.h"

namespace {

// CustomizeWindowHint switches off the default title bar buttons, so each one is asked for by
// name. A minimise box without WS_SYSMENU adds nothing.
Qt::WindowFlags FlagsOf(const DialogTemplate& dialogTemplate) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (dialogTemplate.style & WS_SYSMENU) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialogTemplate.style & WS_MINIMIZEBOX) {
      flags |= Qt::WindowMinimizeButtonHint;
    }
  }
  return flags;
}

// The window menu's button and the menu bar side by side in one strip. As the bar's corner
// widget the button would be out of screen readers' reach: they see only the bar's entries.
QWidget* BesideOpenButton(QMenuBar* bar, SystemMenu& menu, QWidget* parent) {
  auto* strip = new QWidget(parent);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(menu.CreateOpenButton(strip));
  bar->setParent(strip);
  // The stretch of 1 gives the bar all the width that the button leaves.
  row->addWidget(bar, 1);
  return strip;
}

}  // namespace

// The DialogWidget receives this handle before the handle is constructed, so its constructor may
// keep the pointer but not use it. The owner is only the Qt parent; the handle's own parent is
// null.
DialogHandle::DialogHandle(const backend::DialogResources& resources, QWidget* owner)
    : HWND__(new DialogWidget(this, owner), static_cast<int>(resources.dialog.id),
             resources.dialog.style, nullptr) {
  const DialogTemplate& dialogTemplate = resources.dialog;
  DialogWidget& dialog = Dialog();
  dialog.setWindowFlags(FlagsOf(dialogTemplate));
  dialog.setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
  dialog.setFont(DialogFont());

  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Holds the dialog to the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Comes before the menu bar, which needs m_systemMenu to put the open button beside it.
  if (dialogTemplate.style & WS_SYSMENU) {
    m_systemMenu = new SystemMenu(this, &dialog, (dialogTemplate.style & WS_MINIMIZEBOX) != 0);
    m_hSystemMenu = std::make_unique<HMENU__>(HMENU__{*m_systemMenu});
    dialog.SetSystemMenu(m_systemMenu);
  }
  if (resources.menu) {
    QMenuBar* bar = BuildMenuBar(*resources.menu, this, &dialog);
    layout->setMenuBar(m_systemMenu ? BesideOpenButton(bar, *m_systemMenu, &dialog) : bar);
  }

  auto* client = new QWidget(&dialog);
  const DialogUnits units(dialog.font());
  // The template's size covers the client area alone; the menu bar's height comes on top of it.
  client->setFixedSize(units.ToPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy).size());
  layout->addWidget(client);
  BuildControls(resources, client);
}

DialogHandle::~DialogHandle() {
  // The children's handles go first: their widgets belong to the dialog.
  m_children.clear();
  delete Widget();
}

DialogWidget& DialogHandle::Dialog() const {
  return *static_cast<DialogWidget*>(Widget());
}

void DialogHandle::BuildControls(const backend::DialogResources& resources, QWidget* client) {
  const DialogTemplate& dialogTemplate = resources.dialog;
  const DialogUnits units(Dialog().font());
  for (std::size_t i = 0; i < dialogTemplate.items.size(); ++i) {
    const DialogItem& item = dialogTemplate.items[i];
    // Icons match items by index. With two icons and three items, the third item gets empty bytes.
    const backend::Bytes icon =
        i < resources.itemIcons.size() ? resources.itemIcons[i] : backend::Bytes();
    m_children.push_back(CreateControl(item, icon, client, this, Dialog(), units));
  }
  JoinRadioGroups();
  for (const AccessibleText& text : dialogTemplate.accessibility) {
    // Entries whose id has no control are skipped.
    if (HWND control = Child(text.id)) {
      control->Widget()->setAccessibleName(QString::fromUtf8(text.name));
      if (text.description) {
        control->Widget()->setAccessibleDescription(QString::fromUtf8(text.description));
      }
    }
  }
}

// Auto radio buttons between two items that start a group uncheck each other when clicked.
void DialogHandle::JoinRadioGroups() {
  // Collects radio buttons until an item with WS_GROUP, then hands the group out. For radio A with
  // WS_GROUP, radio B and a push button with WS_GROUP, the button closes the group of A and B.
  std::vector<ButtonHandle*> group;
  auto close = [&group] {
    for (ButtonHandle* radio : group) {
      // Each button gets its own copy of the list, so clearing it afterwards is harmless.
      radio->SetRadioGroup(group);
    }
    group.clear();
  };
  for (const auto& child : m_children) {
    // Tested before the button is added, so that a radio button with WS_GROUP opens the new group
    // instead of ending up in the old one.
    if (child->Style() & WS_GROUP) {
      close();
    }
    // The same low style bits mean other things on other control classes, hence the check of the
    // handle's type.
    const bool autoRadio = (child->Style() & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
                           dynamic_cast<ButtonHandle*>(child.get());
    if (autoRadio) {
      group.push_back(static_cast<ButtonHandle*>(child.get()));
    }
  }
  // No item follows the last group to close it.
  close();
}

// The first match wins if ids repeat. The handle stays owned by m_children.
HWND DialogHandle::Child(int id) const {
  for (const auto& child : m_children) {
    if (child->Id() == id) {
      return child.get();
    }
  }
  return nullptr;
}

LRESULT DialogHandle::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      // In Win32 the low bits of wParam are the system's own and must be masked off before
      // comparing.
      switch (wParam & SC_COMMAND_MASK) {
        case SC_CLOSE:
          Send(WM_CLOSE, 0, 0);
          break;
        case SC_MINIMIZE:
          Dialog().showMinimized();
          break;
        case SC_RESTORE:
          Dialog().showNormal();
          break;
        case SC_MOVE:
          // There is no native window before the dialog is first shown or created.
          if (QWindow* window = Dialog().windowHandle()) {
            window->startSystemMove();
          }
          break;
        default:
          break;
      }
      return 0;
    case WM_CLOSE:
      // A dialog closes by cancelling.
      Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
      return 0;
    case WM_PAINT:
      // Qt has drawn the dialog's background already; its controls draw themselves.
      return 0;
    case WM_ICONERASEBKGND:
      if (auto* dc = reinterpret_cast<HDC>(wParam)) {
        dc->painter.fillRect(Widget()->rect(), Widget()->palette().window());
      }
      return TRUE;
    case WM_SETICON: {
      const auto* icon = reinterpret_cast<HICON>(lParam);
      // A null icon clears the window's icon, while the system menu keeps the one it shows.
      Dialog().setWindowIcon(icon ? icon->icon : QIcon());
      if (m_systemMenu && icon) {
        m_systemMenu->ShowWindowIcon(icon->icon);
      }
      return 0;
    }
    default:
      return HWND__::Procedure(message, wParam, lParam);
  }
}

void DialogHandle::Destroy() {
  // Only the run ends; the handle and its widgets live on until the destructor.
  EndModal(-1);
}

QWidget* DialogHandle::NextTabStop(const QWidget* focus, bool forward) const {
  // The member hides the free function of the same name, hence the leading colons.
  return ::NextTabStop(m_children, focus, forward);
}

void DialogHandle::FocusFirstTabStop() {
  if (QWidget* widget = NextTabStop(nullptr, true)) {
    widget->setFocus();
  }
}

INT_PTR DialogHandle::RunModal() {
  // m_ended is never reset, so a handle runs once and later calls return the first result.
  if (m_ended) {
    return m_result;
  }
  DialogWidget& dialog = Dialog();
  // The size must be final before centring, which computes the position from it.
  dialog.adjustSize();
  CentreOnOwnerOrScreen();
  RunModalOverOwner(dialog);
  return m_result;
}

void DialogHandle::EndModal(INT_PTR result) {
  m_ended = true;
  // Stored before done, which ends the run, and in full width, since done takes only an int.
  m_result = result;
  Dialog().done(static_cast<int>(result));
}

void DialogHandle::CentreOnOwnerOrScreen() {
  DialogWidget& dialog = Dialog();
  QWidget* owner = dialog.parentWidget();
  QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect area = owner ? owner->frameGeometry() : screen->availableGeometry();
  QRect frame = dialog.frameGeometry();
  // An owner at 100, 100 of 800 by 600 and a dialog of 400 by 200 give the position 300, 300.
  frame.moveCenter(area.center());
  dialog.move(frame.topLeft());
}
