#include "platform/qt/control_handles.h"

#include <algorithm>

#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/qt/control_factory.h"

namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

ButtonHandle::ButtonHandle(QAbstractButton* button, int id, DWORD style, HWND parent)
    : HWND__(button, id, style, parent) {
  QObject::connect(button, &QAbstractButton::clicked, button, [this] { OnClicked(); });
}

QAbstractButton* ButtonHandle::Button() const {
  return static_cast<QAbstractButton*>(Widget());
}

LRESULT ButtonHandle::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_SETCHECK:
      SetCheckedAlone(wParam == BST_CHECKED);
      return 0;
    case BM_GETCHECK:
      return IsChecked() ? BST_CHECKED : BST_UNCHECKED;
    default:
      return HWND__::Procedure(message, wParam, lParam);
  }
}

// That button alone: an auto radio button unchecks its group only when clicked. Qt refuses to
// uncheck the checked button of an exclusive group, so the exclusivity is lifted for the call.
void ButtonHandle::SetCheckedAlone(bool checked) {
  QAbstractButton* button = Button();
  const bool exclusive = button->autoExclusive();
  button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
}

BOOL ButtonHandle::IsChecked() const {
  return Button()->isChecked();
}

std::string ButtonHandle::Text() const {
  return Button()->text().toStdString();
}

void ButtonHandle::SetText(const std::string& text) {
  Button()->setText(FromUtf8(text));
}

void ButtonHandle::OnClicked() {
  // A click checks an auto radio button, also a checked one, and unchecks the rest of its group.
  for (ButtonHandle* member : m_radioGroup) {
    member->SetCheckedAlone(member == this);
  }
  Notify(BN_CLICKED);
}

GroupBoxHandle::GroupBoxHandle(QGroupBox* box, int id, DWORD style, HWND parent)
    : HWND__(box, id, style, parent) {}

std::string GroupBoxHandle::Text() const {
  return static_cast<QGroupBox*>(Widget())->title().toStdString();
}

void GroupBoxHandle::SetText(const std::string& text) {
  static_cast<QGroupBox*>(Widget())->setTitle(FromUtf8(text));
}

StaticHandle::StaticHandle(QLabel* label, int id, DWORD style, HWND parent)
    : HWND__(label, id, style, parent) {}

std::string StaticHandle::Text() const {
  return static_cast<QLabel*>(Widget())->text().toStdString();
}

void StaticHandle::SetText(const std::string& text) {
  static_cast<QLabel*>(Widget())->setText(FromUtf8(text));
}

EditHandle::EditHandle(QLineEdit* edit, int id, DWORD style, HWND parent)
    : HWND__(edit, id, style, parent) {}

QLineEdit* EditHandle::Edit() const {
  return static_cast<QLineEdit*>(Widget());
}

LRESULT EditHandle::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case EM_SETREADONLY:
      Edit()->setReadOnly(wParam != 0);
      ShowReadOnly(Edit(), wParam != 0);
      SetStyleBits(ES_READONLY, wParam != 0);
      return TRUE;
    case EM_GETSEL: {
      // Start and end of the selection in UTF-16 units, in the low and high words.
      const int start =
          Edit()->hasSelectedText() ? Edit()->selectionStart() : Edit()->cursorPosition();
      const int end = Edit()->hasSelectedText() ? Edit()->selectionEnd() : start;
      return static_cast<LRESULT>(MAKEWPARAM(static_cast<WORD>(start), static_cast<WORD>(end)));
    }
    case EM_SETSEL: {
      // From start to end in characters; an end of -1 means the end of the text.
      const int length = static_cast<int>(Edit()->text().size());
      const int start = std::clamp(static_cast<int>(wParam), 0, length);
      const int end = lParam < 0 ? length : std::clamp(static_cast<int>(lParam), 0, length);
      Edit()->setSelection(start, end - start);
      return 0;
    }
    default:
      return HWND__::Procedure(message, wParam, lParam);
  }
}

std::string EditHandle::Text() const {
  return Edit()->text().toStdString();
}

void EditHandle::SetText(const std::string& text) {
  Edit()->setText(FromUtf8(text));
}

ComboHandle::ComboHandle(QComboBox* combo, int id, DWORD style, HWND parent)
    : HWND__(combo, id, style, parent) {
  // Only a choice by the user notifies; setting the selection by request does not.
  QObject::connect(combo, &QComboBox::activated, combo, [this] { Notify(CBN_SELCHANGE); });
}

QComboBox* ComboHandle::Combo() const {
  return static_cast<QComboBox*>(Widget());
}

LRESULT ComboHandle::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case CB_ADDSTRING:
      Combo()->addItem(QString::fromUtf8(reinterpret_cast<const char*>(lParam)));
      return Combo()->count() - 1;
    case CB_SETCURSEL: {
      const int index = static_cast<int>(wParam);
      const bool valid = index >= 0 && index < Combo()->count();
      Combo()->setCurrentIndex(valid ? index : -1);
      return valid ? index : CB_ERR;
    }
    case CB_GETCURSEL:
      return Combo()->currentIndex();
    default:
      return HWND__::Procedure(message, wParam, lParam);
  }
}

std::string ComboHandle::Text() const {
  return Combo()->currentText().toStdString();
}

void ComboHandle::SetText(const std::string& text) {
  Combo()->setEditText(FromUtf8(text));
}

ProgressHandle::ProgressHandle(QProgressBar* bar, int id, DWORD style, HWND parent)
    : HWND__(bar, id, style, parent) {}

LRESULT ProgressHandle::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PBM_GETPOS) {
    return m_position;
  }
  if (message != PBM_SETPOS) {
    return HWND__::Procedure(message, wParam, lParam);
  }
  auto* bar = static_cast<QProgressBar*>(Widget());
  const std::int32_t previous = m_position;
  m_position = static_cast<std::int32_t>(wParam);
  // The bar ignores values outside its range; a position below it shows an empty meter.
  bar->setValue(std::clamp(m_position, bar->minimum(), bar->maximum()));
  return previous;
}
