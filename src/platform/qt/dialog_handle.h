#pragma once
// A dialog window built from its template: the Qt dialog, its menu bar and system menu, and one
// child window per template item, created in template order, which is also the tab order.

#include <QWidget>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/qt/window_handle.h"

class DialogWidget;
class SystemMenu;

class DialogHandle : public HWND__ {
 public:
  DialogHandle(const backend::DialogResources& resources, QWidget* owner);
  ~DialogHandle() override;

  HWND Child(int id) const;
  HMENU SystemMenuHandle() const { return m_hSystemMenu.get(); }
  DialogWidget& Dialog() const;

  // The dialog's default processing: closing, moving, minimising and restoring.
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Ends the modal run with -1.
  void Destroy() override;

  // The tab stop Tab (forward) or Shift+Tab moves the focus to from focus, in template order.
  QWidget* NextTabStop(const QWidget* focus, bool forward) const;
  void FocusFirstTabStop();
  // Centres the dialog on its owner, or on the work area of its screen, shows it and runs it
  // until EndModal; at once if EndModal came first.
  INT_PTR RunModal();
  void EndModal(INT_PTR result);

 private:
  void BuildControls(const backend::DialogResources& resources, QWidget* client);
  void JoinRadioGroups();
  void CentreOnOwnerOrScreen();

  SystemMenu* m_systemMenu = nullptr;
  std::unique_ptr<HMENU__> m_hSystemMenu;
  std::vector<std::unique_ptr<HWND__>> m_children;
  bool m_ended = false;
  INT_PTR m_result = 0;
};
