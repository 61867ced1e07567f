#pragma once
// The control classes of dialogs, each a widget with the requests it answers and the
// notifications it sends: push buttons, auto radio buttons, group boxes, edit boxes, labels,
// drop-down combo boxes and progress bars.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <cstdint>
#include <vector>

#include "platform/qt/window_handle.h"

class ButtonHandle : public HWND__ {
 public:
  ButtonHandle(QAbstractButton* button, int id, DWORD style, HWND parent);
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;
  std::string Text() const override;
  void SetText(const std::string& text) override;

  BOOL IsChecked() const;
  // The auto radio buttons of this one's group, itself included.
  void SetRadioGroup(std::vector<ButtonHandle*> group) { m_radioGroup = std::move(group); }

 private:
  void OnClicked();
  void SetCheckedAlone(bool checked);
  QAbstractButton* Button() const;

  std::vector<ButtonHandle*> m_radioGroup;
};

class GroupBoxHandle : public HWND__ {
 public:
  GroupBoxHandle(QGroupBox* box, int id, DWORD style, HWND parent);
  std::string Text() const override;
  void SetText(const std::string& text) override;
};

class StaticHandle : public HWND__ {
 public:
  StaticHandle(QLabel* label, int id, DWORD style, HWND parent);
  std::string Text() const override;
  void SetText(const std::string& text) override;
};

class EditHandle : public HWND__ {
 public:
  EditHandle(QLineEdit* edit, int id, DWORD style, HWND parent);
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;
  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  QLineEdit* Edit() const;
};

class ComboHandle : public HWND__ {
 public:
  ComboHandle(QComboBox* combo, int id, DWORD style, HWND parent);
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;
  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  QComboBox* Combo() const;
};

class ProgressHandle : public HWND__ {
 public:
  ProgressHandle(QProgressBar* bar, int id, DWORD style, HWND parent);
  // PBM_GETPOS answers the position last given, which may lie outside the range that the bar
  // shows.
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::int32_t m_position = 0;
};
