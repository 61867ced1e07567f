/*
 * Holds one error code for the whole program, each new note replacing the last, and turns it into
 * text only when asked.
 */
#include "platform/win32/system_failure.h"

#include "platform/win32/system_headers.h"

namespace {

DWORD g_noted = ERROR_SUCCESS;

}  // namespace

void NoteSystemFailure() {
  g_noted = GetLastError();
}

std::wstring NotedSystemFailureText() {
  if (g_noted == ERROR_SUCCESS) {
    return {};
  }
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, g_noted, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring said = length ? std::wstring(text, length) : std::wstring();
  LocalFree(text);
  // The system's messages end in a line break, which would part the text from the number added
  // below.
  while (!said.empty() && (said.back() == L'\n' || said.back() == L'\r')) {
    said.pop_back();
  }
  return said + L" (" + std::to_wstring(g_noted) + L")";
}
