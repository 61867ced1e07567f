/*
 * Finds the boxes and menus of the current thread, feeds mouse and key input to the system's
 * queue, and runs posted steps between messages. A click or key ends in Send, which queues the
 * input and then dispatches whatever waits except timer messages, so its effects are normally
 * there on return. Steps share one deque and run one per tick of a timer on a message-only window,
 * which is why Send leaves timers alone. The window searches, the focus and the queue belong to
 * the calling thread, so these calls must come from the thread that owns the windows.
 */
#include "desktop.h"

#include <cstdio>
#include <cstring>
#include <cwctype>
#include <deque>
#include <vector>

#include "expectations.h"
#include "platform/win32/dialog_window.h"
#include "platform/win32/system_headers.h"
#include "platform/win32/utf16.h"
// After the system's own headers, which it needs.
#include <psapi.h>

namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// Compares without case, as window class names do not depend on it.
bool IsOfClass(HWND window, const wchar_t* name) {
  return _wcsicmp(ClassOf(window).c_str(), name) == 0;
}

// The thread's shown top-level windows, topmost first.
std::vector<HWND> ShownTopLevelWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM list) {
        if (IsWindowVisible(window)) {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

HWND MessageBoxAbove(HWND main) {
  for (HWND window : ShownTopLevelWindows()) {
    // The system's dialog class #32770 is not reserved for message boxes, so windows that
    // IsDialogWindow claims as the program's are left out.
    if (window != main && IsOfClass(window, L"#32770") && !IsDialogWindow(window)) {
      return window;
    }
  }
  return nullptr;
}

HWND OpenPopupMenu() {
  HWND menu = FindWindowW(L"#32768", nullptr);
  return menu && IsWindowVisible(menu) ? menu : nullptr;
}

// The system's message boxes name their icon item 0x14 on Windows and 0x440 under Wine.
std::string IconNameOf(HWND box) {
  HWND item = GetDlgItem(box, 0x14);
  if (!item) {
    item = GetDlgItem(box, 0x440);
  }
  const auto shown = reinterpret_cast<HICON>(SendMessageW(item, STM_GETICON, 0, 0));
  // LoadIconW with a null instance gives a shared handle for a system icon, so comparing handles
  // is enough to tell which one the box shows.
  const std::pair<const wchar_t*, const char*> icons[] = {{IDI_ERROR, "error"},
                                                          {IDI_EXCLAMATION, "exclamation"},
                                                          {IDI_INFORMATION, "information"},
                                                          {IDI_QUESTION, "question"}};
  for (const auto& [id, name] : icons) {
    if (shown && shown == LoadIconW(nullptr, id)) {
      return name;
    }
  }
  return "no icon";
}

std::string TextOf(HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, 1024);
  return Narrow(text);
}

// Input waiting in the queue: what the system queued and the characters translated from it.
bool InputWaiting() {
  MSG message;
  // QS_INPUT does not cover characters, which are posted messages once translated; the peek looks
  // for those and leaves them in place.
  return HIWORD(GetQueueStatus(QS_INPUT)) != 0 ||
         PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
}

// Takes the next message in the order the event loop would, but for timers: a timer's message
// would run the next step of the script.
bool TakeMessageButTimers(MSG& message) {
  // The two ranges leave out just WM_TIMER, 0x113: the first ends at 0x112, the second starts at
  // 0x114.
  return PeekMessageW(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
         PeekMessageW(&message, nullptr, WM_TIMER + 1, 0xFFFFFFFF, PM_REMOVE);
}

// Handles the input waiting now and what it posts in turn, as the event loop would; a menu's own
// loop takes it instead.
void HandleInputNow() {
  MSG message;
  // The menu test comes before each take, so that no message is removed which a running menu loop
  // should get; the input then stays queued for that loop.
  while (!MenuLoopIsRunning() && TakeMessageButTimers(message)) {
    DispatchMessageOfLoop(message);
  }
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  HandleInputNow();
}

INPUT KeyInput(WORD key, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// Each input also moves the pointer to the point, so a button event lands there wherever the
// pointer was. On a screen 1920 wide, x 1919 becomes 65535 and x 960 becomes 32785.
INPUT MouseInput(POINT at, DWORD flags, DWORD data = 0) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  // Absolute positions run from 0 to 65535 across the primary screen.
  input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.mouseData = data;
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return input;
}

// The three inputs go in as one batch, so no movement of the real mouse comes between press and
// release.
void ClickAtPoint(POINT at) {
  Send({MouseInput(at, 0), MouseInput(at, MOUSEEVENTF_LEFTDOWN),
        MouseInput(at, MOUSEEVENTF_LEFTUP)});
}

struct KeyName {
  const char* name;
  WORD key;
};

constexpr KeyName kKeyNames[] = {
    {"Return", VK_RETURN}, {"Enter", VK_RETURN},   {"Escape", VK_ESCAPE}, {"Tab", VK_TAB},
    {"Space", VK_SPACE},   {"Backspace", VK_BACK}, {"Delete", VK_DELETE}, {"Up", VK_UP},
    {"Down", VK_DOWN},     {"Left", VK_LEFT},      {"Right", VK_RIGHT},   {"Home", VK_HOME},
    {"End", VK_END},       {"F1", VK_F1},          {"F4", VK_F4},         {"F10", VK_F10},
};

std::optional<WORD> KeyOf(const std::string& name) {
  for (const KeyName& known : kKeyNames) {
    if (name == known.name) {
      return known.key;
    }
  }
  // The virtual key of a letter or digit is its upper-case character code, so "a" and "A" both
  // give 0x41 and neither adds Shift. Other names must be in the table: "F2" gives nullopt.
  if (name.size() == 1 && std::iswalnum(static_cast<wint_t>(name[0]))) {
    return static_cast<WORD>(std::towupper(static_cast<wint_t>(name[0])));
  }
  return std::nullopt;
}

std::deque<std::function<void()>>& Steps() {
  static std::deque<std::function<void()>> steps;
  return steps;
}

constexpr UINT_PTR kStepTimer = 1;

// Steps run on a timer: a timer's message comes after every other, the input a step made and the
// messages that input posted in turn included.
LRESULT CALLBACK StepProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages sent while the window is being created arrive here too; creation fails unless the
  // default procedure answers them.
  if (message != WM_TIMER || wParam != kStepTimer) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  // KillTimer does not take back a timer message already queued, so a tick can still find no step.
  if (Steps().empty()) {
    KillTimer(window, kStepTimer);
    return 0;
  }
  if (InputWaiting()) {
    return 0;  // the timer comes again
  }
  // The step leaves the deque before it runs: it may run a message loop of its own, and a tick
  // there would otherwise start the same step again.
  std::function<void()> step = std::move(Steps().front());
  Steps().pop_front();
  // The timer stops before the step runs, not after, because the step may post another and so
  // start the timer anew.
  if (Steps().empty()) {
    KillTimer(window, kStepTimer);
  }
  step();
  return 0;
}

// Created on first use, on the thread whose loop must then deliver the ticks. As a message-only
// window it never appears among the shown top-level windows.
HWND StepWindow() {
  static HWND window = [] {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = &StepProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KadenzoScenarioSteps";
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           windowClass.hInstance, nullptr);
  }();
  return window;
}

}  // namespace

Window ModalBoxAbove(Window main) {
  if (HWND box = MessageBoxAbove(main)) {
    return box;
  }
  for (HWND window : ShownTopLevelWindows()) {
    // A modal box disables the window that owns it, so of several stacked dialogs the enabled one
    // takes the input.
    if (window != main && IsDialogWindow(window) && IsWindowEnabled(window)) {
      return window;
    }
  }
  return nullptr;
}

bool IsProgramDialog(Window window) {
  return IsDialogWindow(window);
}

int TemplateIdOf(Window window) {
  return DialogTemplateId(window);
}

bool ProgramDialogShown(Window main, int templateId) {
  for (HWND window : ShownTopLevelWindows()) {
    // Disabled dialogs count here, unlike in ModalBoxAbove: a dialog beneath another box is still
    // shown.
    if (window != main && DialogTemplateId(window) == templateId) {
      return true;
    }
  }
  return false;
}

std::optional<MessageBoxText> OpenMessageBoxText(Window main) {
  HWND box = MessageBoxAbove(main);
  if (!box) {
    return std::nullopt;
  }
  return MessageBoxText{TextOf(GetDlgItem(box, 0xFFFF)), TextOf(box), IconNameOf(box)};
}

void PressOkOf(Window main) {
  if (HWND box = MessageBoxAbove(main)) {
    SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  }
}

void EndBox(Window box) {
  if (IsDialogWindow(box)) {
    EndDialogModal(box, 0);
  } else if (box) {
    // EndDialog only marks the box as ended; its own modal loop then closes it and returns
    // IDCANCEL to whoever opened it.
    EndDialog(box, IDCANCEL);
  }
}

bool MenuLoopIsRunning() {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  return GetGUIThreadInfo(GetCurrentThreadId(), &info) &&
         (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
}

std::optional<std::string> OpenPopupMenuEntries() {
  HWND window = OpenPopupMenu();
  if (!window) {
    return std::nullopt;
  }
  auto* menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
  std::string entries;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[256] = {};
    // Built anew for each entry, because GetMenuItemInfoW overwrites cch with the length of the
    // text it found.
    MENUITEMINFOW item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
    item.dwTypeData = text;
    item.cch = 256;
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
    std::wstring shown = text;
    // The shortcut follows a tab: "Open\tCtrl+O" becomes "Open". Without a tab, find gives npos
    // and the whole text stays.
    shown = shown.substr(0, shown.find(L'\t'));
    const std::string name = Narrow(shown);
    const std::string entry = (item.fType & MFT_SEPARATOR) ? "-"
                              : (item.fState & MFS_GRAYED) ? "[" + name + "]"
                                                           : name;
    entries += (entries.empty() ? "" : " | ") + entry;
  }
  return entries;
}

std::string FocusDescription() {
  HWND focus = GetFocus();
  return focus ? "a " + Narrow(ClassOf(focus)) + " \"" + TextOf(focus) + "\"" : "nothing";
}

void MakeForeground(Window window) {
  if (window && GetForegroundWindow() != window) {
    SetForegroundWindow(window);
  }
}

void ClickAt(Window window, bool atRight) {
  RECT place;
  GetWindowRect(window, &place);
  // Six pixels in from the right edge lies on a drop-down box's arrow. For a window from x 100 to
  // 300 this gives 294, or 200 for the middle.
  const POINT at = {atRight ? place.right - 6 : (place.left + place.right) / 2,
                    (place.top + place.bottom) / 2};
  ClickAtPoint(at);
}

bool ClickListItem(Window combo, int index) {
  ClickAt(combo, true);
  COMBOBOXINFO info = {};
  info.cbSize = sizeof(info);
  // The click has been handled by now unless a menu loop runs, so a list that is still hidden did
  // not open.
  if (!GetComboBoxInfo(combo, &info) || !IsWindowVisible(info.hwndList)) {
    return false;
  }
  RECT item;
  if (SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&item)) == LB_ERR) {
    return false;
  }
  POINT at = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  // The list box reports the item in its own client coordinates, while the click needs screen
  // coordinates.
  ClientToScreen(info.hwndList, &at);
  ClickAtPoint(at);
  return true;
}

bool PressNamedKey(const std::string& keys) {
  std::string rest = keys;
  std::vector<WORD> modifiers;
  const std::pair<const char*, WORD> prefixes[] = {
      {"Shift+", VK_SHIFT}, {"Ctrl+", VK_CONTROL}, {"Alt+", VK_MENU}};
  // Passes repeat until no prefix matches, so modifiers may come in any order. "Ctrl+Shift+A"
  // loses "Ctrl+" in the first pass and "Shift+" in the second, leaving "A". A bare "Shift+" is
  // not stripped and fails as an unknown key.
  for (bool found = true; found;) {
    found = false;
    for (const auto& [prefix, key] : prefixes) {
      const std::string text = prefix;
      if (rest.rfind(text, 0) == 0 && rest.size() > text.size()) {
        modifiers.push_back(key);
        rest.erase(0, text.size());
        found = true;
      }
    }
  }
  const std::optional<WORD> key = KeyOf(rest);
  // Returns before anything is sent, so an unknown key leaves no modifier held down.
  if (!key) {
    return false;
  }
  std::vector<INPUT> inputs;
  for (WORD modifier : modifiers) {
    inputs.push_back(KeyInput(modifier, false));
  }
  inputs.push_back(KeyInput(*key, false));
  inputs.push_back(KeyInput(*key, true));
  // Modifiers are released in reverse, as nested presses: Ctrl down, Shift down, A down, A up,
  // Shift up, Ctrl up.
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
    inputs.push_back(KeyInput(*it, true));
  }
  Send(inputs);
  return true;
}

void TypeUtf8(const std::string& text) {
  for (const wchar_t unit : Widen(text)) {
    INPUT down = {};
    down.type = INPUT_KEYBOARD;
    down.ki.wScan = static_cast<WORD>(unit);
    // Carries the UTF-16 unit itself instead of a key, so the text does not depend on the keyboard
    // layout. A character outside the basic plane goes as two units.
    down.ki.dwFlags = KEYEVENTF_UNICODE;
    INPUT up = down;
    up.ki.dwFlags |= KEYEVENTF_KEYUP;
    Send({down, up});
  }
}

bool PutTextOnClipboard(const std::string& text) {
  const std::wstring wide = Widen(text);
  // Counts the terminating zero, which CF_UNICODETEXT requires: "abc" takes 8 bytes.
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) {
    return false;
  }
  std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
  GlobalUnlock(memory);
  // The clipboard takes data only from an owner window: opened without one, it refuses it.
  if (!OpenClipboard(StepWindow())) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  // Once set, the memory is the clipboard's.
  const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!placed) {
    // A refused block still belongs to this function.
    GlobalFree(memory);
  }
  return placed;
}

void TurnWheelOver(Window window, int notches) {
  RECT place;
  GetWindowRect(window, &place);
  const POINT at = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
  // The pointer moves over the window before the wheel turns. Notches may be negative: -2 travels
  // as -240 in the unsigned field.
  Send({MouseInput(at, 0),
        MouseInput(at, MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches * WHEEL_DELTA))});
}

void PressCloseBoxOf(Window window) {
  if (window) {
    // Posted, not sent, so the caller gets control back even if closing opens a box with a loop of
    // its own.
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

bool SaveWindowPicture(Window window, const std::string& path) {
  RECT place;
  GetWindowRect(window, &place);
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  // A positive height stores the rows bottom-up, the usual order of a BMP file, so the bits can be
  // written as they are.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, bitmap);
  PrintWindow(window, memory, 0);
  // Rows are padded to a multiple of four bytes: a width of 101 needs 303 and takes 304.
  const DWORD rowBytes = static_cast<DWORD>((width * 3 + 3) & ~3);
  const DWORD imageBytes = rowBytes * static_cast<DWORD>(height);
  constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  const BITMAPFILEHEADER file = {0x4D42, kHeaders + imageBytes, 0, 0, kHeaders};
  std::FILE* out = _wfopen(Widen(path).c_str(), L"wb");
  const bool written = out && std::fwrite(&file, sizeof(file), 1, out) == 1 &&
                       std::fwrite(&info.bmiHeader, sizeof(info.bmiHeader), 1, out) == 1 &&
                       std::fwrite(bits, imageBytes, 1, out) == 1;
  if (out) {
    std::fclose(out);
  }
  // A bitmap cannot be deleted while selected into a device context, so the previous one goes back
  // first.
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return written;
}

void PostStep(std::function<void()> step) {
  Steps().push_back(std::move(step));
  // Setting the same timer again only restarts it, so several waiting steps share one timer and
  // run in the order posted.
  SetTimer(StepWindow(), kStepTimer, USER_TIMER_MINIMUM, nullptr);
}

void HandleWaitingEvents() {
  MSG message;
  // Takes timer messages as well, unlike HandleInputNow, so a posted step can run inside this
  // loop.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageOfLoop(message);
  }
}

long ResidentKb() {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof(counters);
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
  return static_cast<long>(counters.WorkingSetSize / 1024);
}
