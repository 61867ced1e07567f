#pragma once
// What a widgets::Widget is in the browser: a number that names its element on the page's side
// (dom_*.js), with the window or owner it belongs to. The records live until Destroy.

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
