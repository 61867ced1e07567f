#pragma once
// What a user does to the window, done through the backend's own input (Qt's window-system input,
// or the system's input queue) so that it travels the way real input does: focus, shortcuts,
// default buttons and modal blocking included. Each returns what went wrong, or nothing.

#include <optional>
#include <string>

#include "platform/core/types.h"

using ActionError = std::optional<std::string>;

// What a window manager does between two actions of the user: the topmost window is the active
// one, a pop-up above all, then a modal box, then the main window. The offscreen platform has no
// window manager, and activates windows late or not at all.
void ActivateTopWindow();

ActionError ClickControl(int id);
// "Return", "Shift+Tab", "Alt+P", "F1", "a", "7", ...
ActionError PressKey(const std::string& keys);
ActionError TypeText(const std::string& text);
// Puts the text on the clipboard and pastes it into the focused control with Ctrl+V.
ActionError PasteText(const std::string& text);
// Puts the text on the clipboard, as another program's copy would.
ActionError PutOnClipboard(const std::string& text);
// Clicks the box, selects its whole text and deletes it, then types the new text.
ActionError FillEdit(int id, const std::string& text);
ActionError SelectComboItem(int id, int index);
// Turns the mouse wheel over the middle of the control, that many notches away from the user
// (towards the user when negative), without clicking it.
ActionError TurnWheel(int id, int notches);
ActionError ChooseMenuCommand(UINT id);
ActionError SendSysCommand(UINT command);
// The close box of the dialog on top.
ActionError PressCloseBox();
// Saves a picture of what is on top, an open menu, a modal box or the main window, as it is drawn
// now, for a person to look at.
ActionError SaveScreenshot(const std::string& path);
