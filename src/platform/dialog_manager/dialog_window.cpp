/*
 * Builds a dialog's widgets from its template and runs it: construction makes the frame, the menus
 * and the controls, and RunModal or ShowBeside later fits them to their texts and shows them.
 * Messages arrive in Procedure, which turns a close into the IDCANCEL command, while the widget
 * set reports menu events through MenuChosen, MenuClosed and MenuKey. The modal run and the window
 * menu are nested loops that wait on m_ended and m_windowMenuOpen; EndModal sets m_ended, which
 * stops both. A choice from the window menu is kept until its loop has returned.
 */
#include "platform/dialog_manager/dialog_window.h"

#include <algorithm>
#include <map>

#include "platform/core/described_by.h"
#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/dialog_manager/access_keys.h"
#include "platform/dialog_manager/control_fit.h"
#include "platform/dialog_manager/dialog_units.h"
#include "platform/dialog_manager/menu_keys.h"
#include "platform/dialog_manager/modal_loop.h"
#include "platform/dialog_manager/prepared_texts.h"
#include "platform/dialog_manager/tab_order.h"

namespace {

widgets::WindowFrame FrameOf(const DialogTemplate& dialogTemplate, widgets::WindowRole role) {
  const bool closeBox = (dialogTemplate.style & WS_SYSMENU) != 0;
  const PlatformTexts& texts = PreparedTexts();
  // The minimise box depends on the close box: without WS_SYSMENU the frame gets neither, whatever
  // WS_MINIMIZEBOX says.
  return {closeBox, closeBox && (dialogTemplate.style & WS_MINIMIZEBOX) != 0, role,
          texts.closeBoxName, texts.minimiseBoxName};
}

widgets::Kind KindOf(const DialogItem& item) {
  switch (item.controlClass) {
    case ControlClass::kButton:
      switch (item.style & BS_TYPEMASK) {
        case BS_GROUPBOX:
          return widgets::Kind::kGroupBox;
        case BS_AUTORADIOBUTTON:
          return widgets::Kind::kRadioButton;
        // Plain and default push buttons both land here; BuildControls tells them apart by the
        // style again.
        default:
          return widgets::Kind::kPushButton;
      }
    case ControlClass::kEdit:
      // A multi-line edit becomes a text view, so what is done for kEdit elsewhere, such as the
      // read-only flag and selecting on Tab, does not reach it.
      return item.style & ES_MULTILINE ? widgets::Kind::kText : widgets::Kind::kEdit;
    case ControlClass::kComboBox:
      return widgets::Kind::kComboBox;
    case ControlClass::kProgressBar:
      return widgets::Kind::kProgressBar;
    case ControlClass::kStatic:
      break;
  }
  // Static controls leave the switch by break and are decided here by their own type bits, which
  // overlap those of buttons.
  return (item.style & SS_TYPEMASK) == SS_ICON ? widgets::Kind::kIcon : widgets::Kind::kLabel;
}

widgets::Widget* OwnerWidget(const DialogWindow* owner) {
  return owner ? owner->Widget() : nullptr;
}

// The widest text a control shows: a combo box shows any of its items.
int WidestText(const Control& control) {
  const widgets::Widget* window = control.Parent()->Widget();
  if (control.Kind() != widgets::Kind::kComboBox) {
    // The ampersand that marks an access key is not drawn, so it must not count in the width.
    // Combo box items below are measured as they stand, and an empty list gives 0.
    return widgets::TextWidth(window, WithoutAccessMarks(control.Text()));
  }
  int widest = 0;
  for (const std::string& item : control.Items()) {
    widest = std::max(widest, widgets::TextWidth(window, item));
  }
  return widest;
}

}  // namespace

// The order matters: the base class gets its window first, because the font metrics are read from
// it. The window menu comes before the menu bar, since BuildMenuBar adds a button for it if it
// exists, and the client size is set before the controls are placed.
DialogWindow::DialogWindow(const backend::DialogResources& resources, DialogWindow* owner,
                           widgets::WindowRole role)
    : HWND__(widgets::CreateWindow(resources.dialog.caption, FrameOf(resources.dialog, role),
                                   OwnerWidget(owner)),
             static_cast<int>(resources.dialog.id), resources.dialog.style, nullptr) {
  const DialogTemplate& dialogTemplate = resources.dialog;
  if (dialogTemplate.style & WS_SYSMENU) {
    m_windowMenu =
        std::make_unique<HMENU__>(PreparedTexts(), (dialogTemplate.style & WS_MINIMIZEBOX) != 0);
  }
  if (resources.menu) {
    BuildMenuBar(*resources.menu);
  }
  const DialogUnits units(widgets::DialogFontMetrics(Widget()));
  const widgets::Rect client = units.ToPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy);
  widgets::SetClientSize(Widget(), {client.width, client.height});
  BuildControls(resources, units);
}

DialogWindow::~DialogWindow() {
  // The controls go first: their widgets belong to the window.
  m_controls.clear();
  widgets::Destroy(Widget());
}

void DialogWindow::BuildMenuBar(const MenuTemplate& menu) {
  // The first loop completes m_menuBarEntries, so the vector no longer grows when the second loop
  // hands its elements on. Entries, titles and keys share one index, the popup number that MenuKey
  // and MenuBarPopupOfKey use.
  for (const MenuPopup& popup : menu.popups) {
    auto& entries = m_menuBarEntries.emplace_back();
    for (const MenuEntry& entry : popup.entries) {
      entries.push_back({entry.id, entry.text ? entry.text : ""});
    }
  }
  std::vector<widgets::MenuPopup> popups;
  for (std::size_t i = 0; i < menu.popups.size(); ++i) {
    m_menuBarKeys.push_back(AccessKeyOf(menu.popups[i].text));
    // A title without an access key passes a null character here but stays nullopt in
    // m_menuBarKeys.
    popups.push_back({menu.popups[i].text, m_menuBarEntries[i], m_menuBarKeys[i].value_or('\0')});
  }
  const PlatformTexts& texts = PreparedTexts();
  const widgets::WindowMenuButton button{texts.windowMenuName, texts.windowMenuDescription};
  widgets::CreateMenuBar(Widget(), popups, m_windowMenu ? &button : nullptr);
  m_hasMenuBar = true;
}

int DialogWindow::MenuBarPopupOfKey(char letter) const {
  // A title without a key is nullopt and equals no letter. If two titles share a letter, the first
  // one is found.
  const auto found = std::find(m_menuBarKeys.begin(), m_menuBarKeys.end(), letter);
  return found == m_menuBarKeys.end() ? -1 : static_cast<int>(found - m_menuBarKeys.begin());
}

void DialogWindow::BuildControls(const backend::DialogResources& resources,
                                 const DialogUnits& units) {
  const DialogTemplate& dialogTemplate = resources.dialog;
  for (std::size_t i = 0; i < dialogTemplate.items.size(); ++i) {
    const DialogItem& item = dialogTemplate.items[i];
    const widgets::Kind kind = KindOf(item);
    const widgets::Rect place = units.ToPixels(item.x, item.y, item.cx, item.cy);
    widgets::Widget* widget =
        kind == widgets::Kind::kIcon
            ? widgets::CreateIconControl(
                  Widget(),
                  i < resources.itemIcons.size() ? resources.itemIcons[i] : backend::Bytes(), place)
            : widgets::CreateControl(Widget(), kind, item.text ? item.text : "", place);
    auto& control =
        m_controls.emplace_back(std::make_unique<Control>(widget, kind, item.id, item.style, this));
    widgets::SetTakesFocus(widget, control->TakesFocus());
    // The low style bits mean other things in other classes, so the default look also asks for the
    // push button kind. The same holds for ES_READONLY below.
    widgets::SetDefaultLook(widget, (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON &&
                                        kind == widgets::Kind::kPushButton);
    widgets::SetReadOnly(widget, kind == widgets::Kind::kEdit && (item.style & ES_READONLY));
    widgets::SetEnabled(widget, (item.style & WS_DISABLED) == 0);
    widgets::SetShown(widget, (item.style & WS_VISIBLE) != 0);
  }
  // Both steps need all the controls: a radio group runs over several items, and a description may
  // name a control that comes later in the template.
  JoinRadioGroups();
  ApplyAccessibleTexts(dialogTemplate);
}

void DialogWindow::ApplyAccessibleTexts(const DialogTemplate& dialogTemplate) {
  for (const AccessibleText& text : dialogTemplate.accessibility) {
    Control* control = Child(text.id);
    // An id that no control has is skipped, so the rest of the list still applies.
    if (!control) {
      continue;
    }
    widgets::SetAccessibleText(control->Widget(), text.name,
                               text.description ? text.description : "");
    // A describedBy of 0 means none. The describing control passes on its own description from the
    // same list, or an empty one if it has none there.
    if (Control* box = text.describedBy ? Child(text.describedBy) : nullptr) {
      const AccessibleText* boxText =
          AccessibleTextOf(dialogTemplate.accessibility, text.describedBy);
      box->Describe(*control, boxText && boxText->description ? boxText->description : "");
    }
  }
}

// Auto radio buttons between two items that start a group uncheck each other when clicked.
void DialogWindow::JoinRadioGroups() {
  std::vector<Control*> group;
  // Gives each collected button the whole group, itself included, then starts afresh. With A and C
  // starting groups, the radios A, B, C, D end as {A, B} and {C, D}.
  auto close = [&group] {
    for (Control* radio : group) {
      radio->SetRadioGroup(group);
    }
    group.clear();
  };
  for (const auto& control : m_controls) {
    // The old group is closed before the control is added, so a radio button with WS_GROUP becomes
    // the first of the new one. Any kind of control with that style ends a group, not just a radio
    // button.
    if (control->Style() & WS_GROUP) {
      close();
    }
    if (control->IsAutoRadio()) {
      group.push_back(control.get());
    }
  }
  // Nothing follows the last group to close it, so it is closed here.
  close();
}

// The group box around a control, as the template places them.
std::optional<widgets::Rect> DialogWindow::GroupAround(const Control& control) const {
  const widgets::Rect place = widgets::Geometry(control.Widget());
  // If several group boxes hold the control, the first in template order is taken.
  for (const auto& group : m_controls) {
    const widgets::Rect frame = widgets::Geometry(group->Widget());
    if (group->Kind() == widgets::Kind::kGroupBox && Holds(frame, place)) {
      return frame;
    }
  }
  return std::nullopt;
}

// Push buttons, combo boxes and labels are made wide enough for their text in every style; a
// text of one line fits the height that the layout gives it. The template's height of a combo
// box includes its dropped list: the closed box keeps the height of one line in its frame.
void DialogWindow::FitControlsToText() {
  const widgets::FontMetrics metrics = widgets::DialogFontMetrics(Widget());
  // A widget set measures a frame on a control made for the purpose: once a kind.
  std::map<widgets::Kind, widgets::Size> frames;
  for (const auto& control : m_controls) {
    const widgets::Kind kind = control->Kind();
    widgets::Rect place = widgets::Geometry(control->Widget());
    if (!frames.contains(kind)) {
      frames[kind] = widgets::FrameAround(Widget(), kind);
    }
    const widgets::Size frame = frames[kind];
    if (kind == widgets::Kind::kComboBox) {
      place.height = metrics.lineHeight + frame.height;
      // GroupAround reads the widget's geometry and not place, so the closed height is stored
      // before it is asked.
      widgets::SetGeometry(control->Widget(), place);
    }
    if (kind == widgets::Kind::kPushButton || kind == widgets::Kind::kComboBox ||
        kind == widgets::Kind::kLabel) {
      place = FitToText(place, WidestText(*control), frame.width, GroupAround(*control));
    }
    widgets::SetGeometry(control->Widget(), place);
  }
  // Comes last because it reads the widths that the loop has just set.
  GrowToHoldControls();
}

// The window grows, right and down, where a control grew out of it.
void DialogWindow::GrowToHoldControls() {
  widgets::Size client = widgets::ClientSize(Widget());
  const widgets::Size before = client;
  for (const auto& control : m_controls) {
    const widgets::Rect place = widgets::Geometry(control->Widget());
    // The client area never shrinks here: 300 pixels with a control at 250 that is 70 wide become
    // 320, while one that ends at 280 changes nothing.
    client.width = std::max(client.width, place.x + place.width);
    client.height = std::max(client.height, place.y + place.height);
  }
  if (client.width != before.width || client.height != before.height) {
    widgets::SetClientSize(Widget(), client);
  }
}

Control* DialogWindow::Child(int id) const {
  for (const auto& control : m_controls) {
    // With a repeated id the first control in template order is returned.
    if (control->Id() == id) {
      return control.get();
    }
  }
  return nullptr;
}

Control* DialogWindow::FocusedControl() const {
  Control* focus = Control::From(HWND__::Of(widgets::FocusedWidget()));
  // The focus may be in another dialog, or nowhere; both give nullptr.
  return focus && focus->Parent() == this ? focus : nullptr;
}

Control* DialogWindow::DefaultButton() const {
  for (const auto& control : m_controls) {
    if (control->IsPushButton() && (control->Style() & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      return control.get();
    }
  }
  return nullptr;
}

LRESULT DialogWindow::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      // The mask removes the low bits, which are not part of the command, before the comparison.
      // Other commands do nothing here and still count as handled.
      switch (wParam & SC_COMMAND_MASK) {
        case SC_CLOSE:
          Send(WM_CLOSE, 0, 0);
          break;
        case SC_MINIMIZE:
          widgets::Minimise(Widget());
          break;
        case SC_RESTORE:
          widgets::Restore(Widget());
          break;
        case SC_MOVE:
          widgets::StartMove(Widget());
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
      // The widget set has drawn the background; the controls draw themselves.
      return 0;
    case WM_ICONERASEBKGND:
      widgets::FillBackground(reinterpret_cast<HDC>(wParam));
      return TRUE;
    case WM_SETICON:
      widgets::SetWindowIcon(Widget(), reinterpret_cast<HICON>(lParam));
      return 0;
    default:
      return HWND__::Procedure(message, wParam, lParam);
  }
}

void DialogWindow::Destroy() {
  // Hides the window and stops its loops, but the object and its widgets live until the
  // destructor. If the dialog has already ended, its first result stays.
  EndModal(-1);
}

void DialogWindow::FocusFirstTabStop() {
  // A start of nullptr means that no control has the focus yet.
  if (Control* first = NextTabStop(m_controls, nullptr, true)) {
    widgets::Focus(first->Widget());
  }
}

void DialogWindow::MoveFocus(bool forward) {
  Control* next = NextTabStop(m_controls, FocusedControl(), forward);
  if (!next) {
    return;
  }
  widgets::Focus(next->Widget());
  // An edit box reached by the keyboard has its whole text selected, ready to be typed over.
  if (next->Kind() == widgets::Kind::kEdit) {
    // The end is the text's size in bytes, as std::string counts it.
    widgets::Select(next->Widget(), {0, static_cast<int>(next->Text().size())});
  }
}

INT_PTR DialogWindow::RunModal() {
  // EndModal may come before the run, for instance while the dialog is being set up; then it is
  // not shown at all.
  if (m_ended) {
    return m_result;
  }
  FitControlsToText();
  widgets::ShowModal(Widget());
  // When RunUntil returns false, the dialog is ended with -1, so it is hidden and marked as ended
  // on this path as well.
  if (!RunUntil([this] { return m_ended; })) {
    EndModal(-1);
  }
  return m_result;
}

void DialogWindow::ShowBeside() {
  FitControlsToText();
  widgets::ShowBeside(Widget());
}

void DialogWindow::EndModal(INT_PTR result) {
  // The first call decides the result; later ones change nothing.
  if (m_ended) {
    return;
  }
  // Set before the menu is closed, so RunWindowMenu sees an ended dialog when its loop wakes and
  // drops the choice.
  m_ended = true;
  m_result = result;
  if (m_windowMenuOpen) {
    widgets::CloseMenus(Widget());
  }
  widgets::Hide(Widget());
}

void DialogWindow::OpenWindowMenuSoon() {
  if (m_windowMenu && !m_windowMenuOpen) {
    RunSoon([](DialogWindow& dialog) { dialog.RunWindowMenu(); });
  }
}

// The step runs only if this dialog is still there by then.
void DialogWindow::RunSoon(void (*step)(DialogWindow&)) {
  // The pointer to the dialog may be stale when the step runs, so it is merely compared until the
  // lookup by widget has returned the same dialog.
  widgets::RunSoon([widget = Widget(), self = this, step] {
    if (HWND__::Of(widget) == self) {
      step(*self);
    }
  });
}

void DialogWindow::RunWindowMenu() {
  // Checked again because two requests can be queued before the first one runs, and the dialog may
  // have ended in between.
  if (m_windowMenuOpen || m_ended) {
    return;
  }
  // Kept in a member because MenuKey needs the entries while the loop below runs.
  m_windowMenuEntries = m_windowMenu->Entries(widgets::IsMinimised(Widget()));
  m_windowMenuOpen = true;
  m_windowMenuChoice.reset();
  widgets::ShowMenu(Widget(), m_windowMenuEntries);
  // A dialog that ends closes its menu; its choice is not sent.
  RunUntil([this] { return !m_windowMenuOpen || m_ended; });
  m_windowMenuOpen = false;
  // The command is sent after the menu is marked closed, so a menu choice made while it is handled
  // is not taken for one from the window menu.
  if (m_windowMenuChoice && !m_ended) {
    Send(WM_SYSCOMMAND, *m_windowMenuChoice, 0);
  }
}

void DialogWindow::MenuChosen(unsigned id) {
  // The open flag alone tells the two menus apart, so a choice must arrive before MenuClosed.
  // After it, a window menu id would be sent as WM_COMMAND instead of WM_SYSCOMMAND.
  if (m_windowMenuOpen) {
    m_windowMenuChoice = id;
    return;
  }
  Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
}

void DialogWindow::MenuClosed() {
  m_windowMenuOpen = false;
}

widgets::MenuAnswer DialogWindow::MenuKey(int popup, const widgets::KeyPress& key) {
  const bool inWindowMenu = popup == kWindowMenuPopup && m_windowMenuOpen;
  // Guards the index into m_menuBarEntries below: a popup number outside the bar gets the default
  // answer, unless it is the open window menu.
  if (!inWindowMenu && (popup < 0 || popup >= static_cast<int>(m_menuBarEntries.size()))) {
    return {};
  }
  const OpenMenu menu{popup, static_cast<int>(m_menuBarEntries.size()), m_windowMenu != nullptr,
                      inWindowMenu ? m_windowMenuEntries : m_menuBarEntries[popup]};
  const widgets::MenuAnswer answer = AnswerMenuKey(menu, key);
  // The window menu is not one of the bar's popups, so the widget set is told to leave its menus,
  // and the window menu opens from the queue afterwards.
  if (answer.step == widgets::MenuStep::kOpenPopup && answer.index == kWindowMenuPopup) {
    OpenWindowMenuSoon();
    return {widgets::MenuStep::kLeave};
  }
  return answer;
}
