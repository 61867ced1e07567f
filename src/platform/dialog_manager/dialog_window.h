#pragma once
// A dialog built from its template: a window with its menu bar and window menu, and one control
// per template item, created in template order, which is also the tab order. It does what the
// desktop platform's dialog manager does for a dialog: its default processing (close, move,
// minimise, the window menu), its modal run, and where the keyboard's focus and Enter go.

#include <memory>
#include <optional>
#include <vector>

#include "platform/backend.h"
#include "platform/dialog_manager/control.h"
#include "platform/dialog_manager/dialog_units.h"
#include "platform/dialog_manager/window.h"
#include "platform/dialog_manager/window_menu.h"

class DialogWindow : public HWND__ {
 public:
  DialogWindow(const backend::DialogResources& resources, DialogWindow* owner,
               widgets::WindowRole role = widgets::WindowRole::kDialog);
  ~DialogWindow() override;

  bool IsDialog() const override { return true; }
  // The dialog a window is; nullptr for a control or none.
  static DialogWindow* From(HWND window) {
    return window && window->IsDialog() ? static_cast<DialogWindow*>(window) : nullptr;
  }
  // The dialog's default processing: closing, moving, minimising and restoring.
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Ends the modal run with -1.
  void Destroy() override;

  Control* Child(int id) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return m_controls; }
  HMENU WindowMenu() const { return m_windowMenu.get(); }
  bool HasMenuBar() const { return m_hasMenuBar; }
  // The menu bar's menu whose title has letter for its access key; -1 for none.
  int MenuBarPopupOfKey(char letter) const;
  // The control of this dialog that has the keyboard focus; nullptr for none.
  Control* FocusedControl() const;
  // The push button that Enter presses when no push button has the focus.
  Control* DefaultButton() const;

  void FocusFirstTabStop();
  // Moves the focus to the next (or previous) tab stop, as Tab (or Shift+Tab) does.
  void MoveFocus(bool forward);
  // Shows the dialog and runs it until EndModal; at once if EndModal came first.
  INT_PTR RunModal();
  void EndModal(INT_PTR result);
  // Shows the dialog beside its owner, without the keyboard, and returns at once.
  void ShowBeside();

  // The window menu opens once the events waiting now are handled, and runs until it closes; the
  // entry chosen, if any, is then sent as a system command.
  void OpenWindowMenuSoon();
  void MenuChosen(unsigned id);
  void MenuClosed();
  // What the widget set does with a key pressed in the open menu popup (kWindowMenuPopup for the
  // window menu); the window menu, when the key leads there, opens once the menus are closed.
  widgets::MenuAnswer MenuKey(int popup, const widgets::KeyPress& key);

 private:
  void BuildMenuBar(const MenuTemplate& menu);
  void BuildControls(const backend::DialogResources& resources, const DialogUnits& units);
  void JoinRadioGroups();
  void ApplyAccessibleTexts(const DialogTemplate& dialogTemplate);
  std::optional<widgets::Rect> GroupAround(const Control& control) const;
  void FitControlsToText();
  void GrowToHoldControls();
  void RunWindowMenu();
  void RunSoon(void (*step)(DialogWindow&));

  std::unique_ptr<HMENU__> m_windowMenu;
  std::vector<std::unique_ptr<Control>> m_controls;
  bool m_hasMenuBar = false;
  std::vector<std::optional<char>> m_menuBarKeys;
  std::vector<std::vector<widgets::MenuItem>> m_menuBarEntries;
  bool m_ended = false;
  INT_PTR m_result = 0;
  bool m_windowMenuOpen = false;
  std::vector<widgets::MenuItem> m_windowMenuEntries;
  std::optional<unsigned> m_windowMenuChoice;
};
