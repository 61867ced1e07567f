// The controls of the widget set in the browser, each an element of the page placed in its
// window's client area: push buttons, radio buttons, group boxes, labels, icons, edit boxes,
// drop-down combo boxes, progress bars, read-only texts of several lines and a message box's icon.

#include <emscripten.h>

#include "platform/web/web_widget.h"

namespace {

// UTF8ToString makes a JavaScript string of the text during the call, so the caller's std::string
// may go as soon as it returns. The place crosses as four numbers and becomes one array on the
// page's side.
EM_JS(void, kadenzo_dom_create_control,
      (int id, int window, int kind, const char* text, int x, int y, int width, int height), {
        KadenzoDom.createControl(id, window, kind, UTF8ToString(text), [ x, y, width, height ]);
      });
// slice copies the bytes out of the program's memory, so the page's picture doesn't depend on the
// caller's buffer after the call.
EM_JS(void, kadenzo_dom_create_icon_control,
      (int id, int window, const unsigned char* ico, int size, int x, int y, int width, int height),
      {
        KadenzoDom.createIconControl(id, window, HEAPU8.slice(ico, ico + size),
                                     [ x, y, width, height ]);
      });
EM_JS(void, kadenzo_dom_create_box_icon,
      (int id, int window, const char* icon, const char* name, int x, int y, int width, int height),
      {
        KadenzoDom.createBoxIcon(id, window, UTF8ToString(icon), UTF8ToString(name),
                                 [ x, y, width, height ]);
      });
EM_JS(void, kadenzo_dom_destroy, (int id), { KadenzoDom.destroy(id); });
// The page's text comes back as a pointer into the program's memory, which Text hands straight to
// TakeText.
EM_JS(char*, kadenzo_dom_text, (int id), { return KadenzoDom.newString(KadenzoDom.text(id)); });
EM_JS(void, kadenzo_dom_set_text, (int id, const char* text),
      { KadenzoDom.setText(id, UTF8ToString(text)); });
EM_JS(void, kadenzo_dom_set_checked, (int id, int checked),
      { KadenzoDom.setChecked(id, checked != 0); });
EM_JS(int, kadenzo_dom_is_checked, (int id), { return KadenzoDom.isChecked(id) ? 1 : 0; });
EM_JS(void, kadenzo_dom_set_default_look, (int id, int isDefault),
      { KadenzoDom.setDefaultLook(id, isDefault != 0); });
EM_JS(void, kadenzo_dom_set_enabled, (int id, int enabled),
      { KadenzoDom.setEnabled(id, enabled != 0); });
EM_JS(int, kadenzo_dom_is_enabled, (int id), { return KadenzoDom.isEnabled(id) ? 1 : 0; });
EM_JS(void, kadenzo_dom_set_shown, (int id, int shown), { KadenzoDom.setShown(id, shown != 0); });
EM_JS(int, kadenzo_dom_is_shown, (int id), { return KadenzoDom.isShown(id) ? 1 : 0; });
EM_JS(void, kadenzo_dom_set_geometry, (int id, int x, int y, int width, int height), {
  KadenzoDom.setGeometry(id, [ x, y, width, height ]);
});
// HEAP32 counts in four-byte integers, so the byte address is shifted right by two: address 4096
// is element 1024. set writes as many numbers as the page's array holds, so the caller's buffer
// must have room for them all; Geometry gives four.
EM_JS(void, kadenzo_dom_geometry, (int id, int* place),
      { HEAP32.set(KadenzoDom.geometry(id), place >> 2); });
EM_JS(void, kadenzo_dom_set_takes_focus, (int id, int takesFocus),
      { KadenzoDom.setTakesFocus(id, takesFocus != 0); });
EM_JS(void, kadenzo_dom_focus, (int id), { KadenzoDom.focus(id); });
EM_JS(int, kadenzo_dom_focused, (), { return KadenzoDom.focused(); });
EM_JS(void, kadenzo_dom_set_accessible_text, (int id, const char* name, const char* description),
      { KadenzoDom.setAccessibleText(id, UTF8ToString(name), UTF8ToString(description)); });
EM_JS(void, kadenzo_dom_set_accessible_description, (int id, const char* description),
      { KadenzoDom.setAccessibleDescription(id, UTF8ToString(description)); });
EM_JS(void, kadenzo_dom_set_read_only, (int id, int readOnly),
      { KadenzoDom.setReadOnly(id, readOnly != 0); });
// Written through HEAP32 like the geometry, into the two integers that SelectionOf provides.
EM_JS(void, kadenzo_dom_selection, (int id, int* selection),
      { HEAP32.set(KadenzoDom.selection(id), selection >> 2); });
EM_JS(void, kadenzo_dom_select, (int id, int start, int end),
      { KadenzoDom.select(id, start, end); });
EM_JS(void, kadenzo_dom_add_item, (int id, const char* text),
      { KadenzoDom.addItem(id, UTF8ToString(text)); });
EM_JS(void, kadenzo_dom_set_current_item, (int id, int index),
      { KadenzoDom.setCurrentItem(id, index); });
EM_JS(void, kadenzo_dom_set_meter, (int id, int position, int minimum, int maximum),
      { KadenzoDom.setMeter(id, position, minimum, maximum); });

// The page's names of the icons: any but an error's is drawn as a warning's.
const char* BoxIconName(widgets::BoxIcon icon) {
  return icon == widgets::BoxIcon::kError ? "error" : "exclamation";
}

}  // namespace

namespace widgets {

// Remember comes first because the page's element is made under the number it gives, and later
// calls and reports name the control by that number. The kind crosses as a plain number, which the
// page can read only after HandNumbersToPage has run.
Widget* CreateControl(Widget* window, Kind kind, const std::string& text, Rect place) {
  Widget* control = web_widgets::Remember(window, false);
  kadenzo_dom_create_control(control->id, window->id, static_cast<int>(kind), text.c_str(), place.x,
                             place.y, place.width, place.height);
  return control;
}

// The bytes are read during the call, so the span need not outlive it.
Widget* CreateIconControl(Widget* window, std::span<const std::uint8_t> ico, Rect place) {
  Widget* control = web_widgets::Remember(window, false);
  kadenzo_dom_create_icon_control(control->id, window->id, ico.data(), static_cast<int>(ico.size()),
                                  place.x, place.y, place.width, place.height);
  return control;
}

// Only the corner of place counts: both sides come from IconSize, which is 32 here. A place of 10,
// 12, 50, 50 therefore gives an icon at 10, 12 that is 32 by 32.
Widget* CreateBoxIcon(Widget* window, BoxIcon icon, const std::string& name, Rect place) {
  Widget* control = web_widgets::Remember(window, false);
  const int size = IconSize();
  kadenzo_dom_create_box_icon(control->id, window->id, BoxIconName(icon), name.c_str(), place.x,
                              place.y, size, size);
  return control;
}

// The number is read from the widget for the page before Forget is told of it, so the order
// matters. A report may still be queued for the control; Deliver skips one whose number Find
// doesn't know.
void Destroy(Widget* widget) {
  kadenzo_dom_destroy(widget->id);
  web_widgets::Forget(widget);
}

// Asks the page each time, as the user may have edited the text there since the last call.
std::string Text(const Widget* widget) {
  return web_widgets::TakeText(kadenzo_dom_text(widget->id));
}

// The text crosses as a C string and so ends at its first zero byte: "ab", a zero byte and "cd"
// would arrive as "ab".
void SetText(Widget* widget, const std::string& text) {
  kadenzo_dom_set_text(widget->id, text.c_str());
}

void SetChecked(Widget* button, bool checked) {
  kadenzo_dom_set_checked(button->id, checked ? 1 : 0);
}

// The state lives in the page's element and no copy is kept on this side, so there is nothing here
// to bring up to date after a click. IsEnabled and IsShown work the same way.
bool IsChecked(const Widget* button) {
  return kadenzo_dom_is_checked(button->id) != 0;
}

void SetDefaultLook(Widget* button, bool isDefault) {
  kadenzo_dom_set_default_look(button->id, isDefault ? 1 : 0);
}

void SetEnabled(Widget* widget, bool enabled) {
  kadenzo_dom_set_enabled(widget->id, enabled ? 1 : 0);
}

bool IsEnabled(const Widget* widget) {
  return kadenzo_dom_is_enabled(widget->id) != 0;
}

void SetShown(Widget* widget, bool shown) {
  kadenzo_dom_set_shown(widget->id, shown ? 1 : 0);
}

bool IsShown(const Widget* widget) {
  return kadenzo_dom_is_shown(widget->id) != 0;
}

// Replaces position and size together. To move a widget without resizing it, pass back the width
// and height that Geometry gives.
void SetGeometry(Widget* widget, Rect place) {
  kadenzo_dom_set_geometry(widget->id, place.x, place.y, place.width, place.height);
}

// The page fills the array in the order of Rect's fields, the same order in which SetGeometry
// sends them; changing one side alone would swap positions and sizes.
Rect Geometry(const Widget* widget) {
  int place[4] = {};
  kadenzo_dom_geometry(widget->id, place);
  return {place[0], place[1], place[2], place[3]};
}

void SetTakesFocus(Widget* control, bool takesFocus) {
  kadenzo_dom_set_takes_focus(control->id, takesFocus ? 1 : 0);
}

void Focus(Widget* control) {
  kadenzo_dom_focus(control->id);
}

// The page answers with a number, which Find turns back into a widget. The result is null when
// Find knows no widget of that number, so callers must check it.
Widget* FocusedWidget() {
  return web_widgets::Find(kadenzo_dom_focused());
}

void SetAccessibleText(Widget* control, const std::string& name, const std::string& description) {
  kadenzo_dom_set_accessible_text(control->id, name.c_str(), description.c_str());
}

// Sends no name, so a description can change without the caller having to repeat the name given to
// SetAccessibleText.
void SetAccessibleDescription(Widget* control, const std::string& description) {
  kadenzo_dom_set_accessible_description(control->id, description.c_str());
}

void SetReadOnly(Widget* edit, bool readOnly) {
  kadenzo_dom_set_read_only(edit->id, readOnly ? 1 : 0);
}

// The page writes the start first, then the end.
Selection SelectionOf(const Widget* edit) {
  int selection[2] = {};
  kadenzo_dom_selection(edit->id, selection);
  return {selection[0], selection[1]};
}

// Takes the same pair that SelectionOf returns, so a selection read earlier can be handed back as
// it is.
void Select(Widget* edit, Selection selection) {
  kadenzo_dom_select(edit->id, selection.start, selection.end);
}

void AddItem(Widget* combo, const std::string& text) {
  kadenzo_dom_add_item(combo->id, text.c_str());
}

void SetCurrentItem(Widget* combo, int index) {
  kadenzo_dom_set_current_item(combo->id, index);
}

// The range goes along with every position, so a change of minimum or maximum needs no call of its
// own.
void SetMeter(Widget* bar, int position, int minimum, int maximum) {
  kadenzo_dom_set_meter(bar->id, position, minimum, maximum);
}

}  // namespace widgets
