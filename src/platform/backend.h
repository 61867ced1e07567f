#pragma once
// The seam between the window framework (CWnd, CDialog, CWinApp and the rest) and a window
// backend: what a backend gives the framework, and the one way back, the events the framework
// handles. One backend is linked into a program, chosen by the build: on Windows the Win32
// backend, whose system is the dialog manager; everywhere else the portable dialog manager
// (dialog_manager/) over a widget set: Qt's, or the null one of the unit tests.
//
// The seam speaks in standard types and the platform's templates only, so that a backend can
// include it beside the desktop platform's own system headers. Windows, icons, menus and
// paintings are the backend's own objects, opaque here; messages travel as the numbers the
// desktop platform gives them, and a backend answers them as that platform does. Resources
// reach the backend as data: it looks nothing up.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/core/dialog_template.h"
#include "platform/core/menu_template.h"
#include "platform/core/platform_texts.h"

struct HWND__;
struct HICON__;
struct HMENU__;
struct HDC__;

namespace backend {

using Window = HWND__*;
using Icon = HICON__*;
using Menu = HMENU__*;
using Painting = HDC__*;
using Bytes = std::span<const std::uint8_t>;

// What a dialog is made from: its template, its menu bar (nullptr for none) and, item by item,
// the ICO file of the icon an icon item shows (empty for every other item).
struct DialogResources {
  const DialogTemplate& dialog;
  const MenuTemplate* menu;
  std::span<const Bytes> itemIcons;
};

struct Size {
  int width;
  int height;
};

enum class BoxIcon { kNone, kError, kExclamation };

// The application. Start makes the backend's application object for a program that has none
// yet, and Finish ends what Start made; Prepare readies the application for the program's
// windows, with the texts the platform shows of its own.
void Start(int& argc, char** argv);
void Finish();
void Prepare(const PlatformTexts& texts);
// Runs the event loop until the program's last window has gone.
void RunEventLoop();
// Calls TimersDue at that moment of the steady clock, replacing any earlier request; nothing
// stops the alarm.
void WakeAt(std::optional<std::chrono::nanoseconds> moment);

// Dialogs, built from their resources with one child window per template item, in template
// order. RunModal shows the dialog centred on its owner (or its screen) and runs it until
// EndModal; at once if EndModal came first.
Window OpenDialog(const DialogResources& resources, Window owner);
void DestroyDialog(Window dialog);
Window Child(Window dialog, int id);
void FocusFirstTabStop(Window dialog);
std::intptr_t RunModal(Window dialog);
void EndModal(Window dialog, std::intptr_t result);

// The window's own handling of a message that nothing routed: a control answers its requests
// (BM_SETCHECK, EM_SETREADONLY, CB_ADDSTRING, ...), a dialog closes, moves and minimises.
std::intptr_t Default(Window window, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam);

// A control's id, and the dialog it belongs to (nullptr for a dialog itself).
int ControlId(Window window);
Window Parent(Window window);
// The style bits the window has now: its template's, with what requests changed (ES_READONLY).
std::uint32_t Style(Window window);
// The control or dialog that has the keyboard focus; nullptr when no window of the program has.
Window FocusedWindow();

bool IsEnabled(Window window);
void Enable(Window window, bool enabled);
bool IsShown(Window window);
void Show(Window window, bool shown);
void Focus(Window window);
std::string Text(Window window);
void SetText(Window window, const std::string& text);
bool IsMinimised(Window window);
Size ClientSize(Window window);
// Takes the window off the screen; a dialog ends its modal run with -1.
void Destroy(Window window);

// The window menu of a dialog with one; nullptr for a window without.
Menu SystemMenu(Window window);
void AppendSeparator(Menu menu);
void AppendCommand(Menu menu, unsigned id, const std::string& text);

// Icons from the bytes of an ICO file, every size it holds, kept by the backend to the end of the
// program; nullptr when they do not read.
Icon CreateIcon(Bytes ico);
int IconSize();
// Painting a window while it handles WM_PAINT.
Painting BeginPaint(Window window);
void EndPaint(Painting painting);
bool DrawIcon(Painting painting, int x, int y, Icon icon);

// A modal box with an OK button, over owner (or over nothing); while it is open its owner takes no
// input and the timers go on.
void ShowMessageBox(Window owner, const std::string& text, const std::string& caption,
                    BoxIcon icon);
// A failure that ends the program, told the desktop's way: in a message box where the system
// shows one without a window of the program's, else on the standard error; with what the system
// said of its cause, where it said.
void ReportFailure(const std::string& text, const std::string& caption);
// A window beside owner with the program's help, which does not take the keyboard.
void ShowHelp(Window owner, const std::string& title, const std::string& text);

}  // namespace backend

// What happens in a backend's windows, as the framework handles it: the only way from a backend to
// the framework.
namespace framework {

// A message to a window: the framework routes it, or hands it to backend::Default.
std::intptr_t Deliver(backend::Window window, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam);
// The window is going away; nothing reaches it after this.
void WindowGone(backend::Window window);
// The moment last given to backend::WakeAt has come.
void TimersDue();

}  // namespace framework
