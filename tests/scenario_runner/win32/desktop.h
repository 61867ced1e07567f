#pragma once
// What the scenario runner asks of the Win32 desktop itself: the windows above the main window,
// the open menu, the focus, input as the system's input queue carries it, and the event loop.
// Standard types only, so that the runner's parts that speak the framework's types can use it
// (the system's headers do not go beside the framework's).

#include <functional>
#include <optional>
#include <string>

struct HWND__;
using Window = HWND__*;

// The modal box above main that takes the input now: a dialog of the program or a message box;
// nullptr when none is open.
Window ModalBoxAbove(Window main);
bool IsProgramDialog(Window window);
int TemplateIdOf(Window window);
// The program's dialogs other than main that are shown now, by template id.
bool ProgramDialogShown(Window main, int templateId);

struct MessageBoxText {
  std::string text;
  std::string caption;
  std::string icon;  // "error", "exclamation", "information", "question" or "no icon"
};
std::optional<MessageBoxText> OpenMessageBoxText(Window main);
void PressOkOf(Window main);
// Ends a box as its close box would, without its handlers: a program dialog through the backend,
// a message box by the system.
void EndBox(Window box);

// The open pop-up menu's entries: "-" for a separator, a greyed entry in brackets, the shortcut
// column left off, joined by " | ".
std::optional<std::string> OpenPopupMenuEntries();
// A menu's own loop takes the input: a menu is open, or the menu bar is in its menu mode with no
// menu dropped (after F10, or Escape from a menu of the bar).
bool MenuLoopIsRunning();

// What has the focus, by its class and text, for a report.
std::string FocusDescription();

// Makes window the foreground window, as a window manager would for the topmost one.
void MakeForeground(Window window);

// Input through the system's input queue, as a user's. Each is handled before it returns unless a
// menu's own loop runs, which then takes it.
void ClickAt(Window window, bool atRight);
// Opens the drop-down box's list by its arrow and clicks the item; false when the list did not
// open.
bool ClickListItem(Window combo, int index);
// "Return", "Shift+Tab", "Alt+P", "F1", "a", ...; false for a key name it does not know.
bool PressNamedKey(const std::string& keys);
void TypeUtf8(const std::string& text);
// Puts the text on the system's clipboard as Unicode text; false when the clipboard refused it.
bool PutTextOnClipboard(const std::string& text);
void TurnWheelOver(Window window, int notches);
// The close box of window.
void PressCloseBoxOf(Window window);
// Saves a picture of window as a BMP file; false when it cannot be written.
bool SaveWindowPicture(Window window, const std::string& path);

// Runs step once the events waiting before it, input included, are handled.
void PostStep(std::function<void()> step);
// Handles the events waiting now.
void HandleWaitingEvents();
