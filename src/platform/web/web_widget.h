#pragma once
// What a widgets::Widget is in the browser: a number that names its element on the page's side
// (dom_*.js), with the window or owner it belongs to. The records live until Destroy.
//
// The widget set in the browser implements every operation of widgets.h in the page: windows
// drawn and moved by the page as their window manager, controls as native elements with their
// ARIA roles, the modal loops over Asyncify, the alarm over the browser's timers. Leaves out: the
// keys the browser or the window manager keeps before the page sees them (Ctrl+W, Alt+Tab; the
// help says which), the platform's sound for a message box, a window of its own for the program
// outside an installed app.

#include <string>

#include "platform/dialog_manager/widgets.h"

struct widgets::Widget {
  int id = 0;
  Widget* window = nullptr;  // a control's window, a window's owner
  bool isWindow = false;
};

namespace web_widgets {

// A new record, known by its number until Forget, which forgets a window's controls with it.
widgets::Widget* Remember(widgets::Widget* window, bool isWindow);
void Forget(widgets::Widget* widget);
// The record of the element with that number; nullptr for one that is gone.
widgets::Widget* Find(int id);
// The number of a record, 0 for none.
inline int IdOf(const widgets::Widget* widget) {
  return widget ? widget->id : 0;
}

// A text the page handed over in memory of its own allocation, which this frees.
std::string TakeText(char* text);

}  // namespace web_widgets
