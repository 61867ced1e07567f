/*
 * Writes a dialog template as a run of 16-bit words: the header, the font, then the items one
 * after another. The system reads the fields by their position, so the order of the writer's calls
 * is the format itself. The words are gathered first and copied into DWORDs at the end.
 */
#include "platform/win32/dialog_template_bytes.h"

#include <cstring>
#include <string>

#include "platform/win32/utf16.h"

namespace {

// The classes the system knows by number in a template.
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;
constexpr WORD kComboBoxAtom = 0x0085;

// Words in template order; each item starts on a four-byte boundary.
class TemplateWriter {
 public:
  void Word(WORD value) { m_words.push_back(value); }
  // Low word first, as it lies in memory: 0x00010002 goes out as 0x0002, then 0x0001.
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  void Short(short value) { Word(static_cast<WORD>(value)); }
  void Text(const std::wstring& text) {
    m_words.insert(m_words.end(), text.begin(), text.end());
    Word(0);
  }
  // 0xFFFF says that a class number follows instead of a name.
  void Atom(WORD atom) {
    Word(0xFFFF);
    Word(atom);
  }
  // Two words make four bytes, so an odd count is off the boundary: after 33 words one zero is
  // added.
  void Align() {
    if (m_words.size() % 2 != 0) {
      Word(0);
    }
  }
  // Rounds up to whole DWORDs: 5 words take 3, the last half left zero.
  std::vector<DWORD> Finish() const {
    std::vector<DWORD> aligned((m_words.size() + 1) / 2, 0);
    std::memcpy(aligned.data(), m_words.data(), m_words.size() * sizeof(WORD));
    return aligned;
  }

 private:
  std::vector<WORD> m_words;
};

void WriteClass(TemplateWriter& writer, ControlClass controlClass) {
  switch (controlClass) {
    case ControlClass::kButton:
      return writer.Atom(kButtonAtom);
    case ControlClass::kEdit:
      return writer.Atom(kEditAtom);
    case ControlClass::kStatic:
      return writer.Atom(kStaticAtom);
    case ControlClass::kComboBox:
      return writer.Atom(kComboBoxAtom);
    case ControlClass::kProgressBar:
      return writer.Text(PROGRESS_CLASSW);
  }
}

// The static type is a value within the mask, not a flag, so it is compared whole.
bool IsIconItem(const DialogItem& item) {
  return item.controlClass == ControlClass::kStatic && (item.style & SS_TYPEMASK) == SS_ICON;
}

void WriteItem(TemplateWriter& writer, const DialogItem& item) {
  writer.Align();
  writer.Dword(0);  // help id
  writer.Dword(0);  // extended style
  writer.Dword(item.style);
  writer.Short(item.x);
  writer.Short(item.y);
  writer.Short(item.cx);
  writer.Short(item.cy);
  writer.Dword(static_cast<DWORD>(item.id));
  WriteClass(writer, item.controlClass);
  // Without a text the closing zero is still written, which keeps the next field in place.
  writer.Text(IsIconItem(item) || !item.text ? std::wstring() : Widen(item.text));
  writer.Word(0);  // no creation data
}

}  // namespace

std::vector<DWORD> DialogTemplateBytes(const DialogTemplate& dialogTemplate) {
  TemplateWriter writer;
  writer.Word(1);       // version
  writer.Word(0xFFFF);  // extended
  writer.Dword(0);      // help id
  writer.Dword(dialogTemplate.exStyle);
  // DS_SHELLFONT includes DS_SETFONT, which tells the system to expect the font fields below.
  writer.Dword((dialogTemplate.style & ~WS_VISIBLE) | DS_SHELLFONT);
  // Must equal the number of items written at the end.
  writer.Word(static_cast<WORD>(dialogTemplate.items.size()));
  writer.Short(0);
  writer.Short(0);
  writer.Short(dialogTemplate.cx);
  writer.Short(dialogTemplate.cy);
  writer.Word(0);  // the menu bar is set once the dialog exists
  writer.Word(0);  // the system's dialog class
  writer.Text(Widen(dialogTemplate.caption ? dialogTemplate.caption : ""));
  writer.Word(kDialogPointSize);
  writer.Word(FW_NORMAL);
  writer.Word(MAKEWORD(FALSE, DEFAULT_CHARSET));  // italic, then the character set
  writer.Text(kDialogTypeface);
  for (const DialogItem& item : dialogTemplate.items) {
    WriteItem(writer, item);
  }
  return writer.Finish();
}
