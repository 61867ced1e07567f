// Menus of the widget set in the browser: a window's menu bar with the window menu's button at
// its left end, and the popup menu the dialog manager shows there. Keys in an open menu reach the
// dialog manager before the menu acts on them (dom_menus.js).

#include <emscripten.h>

#include "platform/web/web_widget.h"

namespace {

// Popup -1 is the menu ShowMenu shows.
constexpr int kShownMenu = -1;

EM_JS(void, kadenzo_dom_create_menu_bar,
      (int window, int withWindowMenu, const char* name, const char* description), {
        KadenzoDom.createMenuBar(window, withWindowMenu != 0, UTF8ToString(name),
                                 UTF8ToString(description));
      });
EM_JS(void, kadenzo_dom_add_menu_bar_popup, (int window, const char* text, int accessKey),
      { KadenzoDom.addMenuBarPopup(window, UTF8ToString(text), accessKey); });
EM_JS(void, kadenzo_dom_add_menu_item,
      (int window, int popup, unsigned id, const char* text, int enabled),
      { KadenzoDom.addMenuItem(window, popup, id, UTF8ToString(text), enabled != 0); });
EM_JS(void, kadenzo_dom_open_menu_bar_popup, (int window, int popup),
      { KadenzoDom.openMenuBarPopup(window, popup); });
EM_JS(void, kadenzo_dom_close_menus, (int window), { KadenzoDom.closeMenus(window); });
EM_JS(void, kadenzo_dom_clear_shown_menu, (int window), { KadenzoDom.clearShownMenu(window); });
EM_JS(void, kadenzo_dom_show_menu, (int window), { KadenzoDom.showMenu(window); });

void AddItems(int window, int popup, std::span<const widgets::MenuItem> items) {
  for (const widgets::MenuItem& item : items) {
    kadenzo_dom_add_menu_item(window, popup, item.id, item.text.c_str(), item.enabled ? 1 : 0);
  }
}

}  // namespace

namespace widgets {

void CreateMenuBar(Widget* window, std::span<const MenuPopup> popups,
                   const WindowMenuButton* windowMenu) {
  kadenzo_dom_create_menu_bar(window->id, windowMenu ? 1 : 0,
                              windowMenu ? windowMenu->name.c_str() : "",
                              windowMenu ? windowMenu->description.c_str() : "");
  for (std::size_t i = 0; i < popups.size(); ++i) {
    kadenzo_dom_add_menu_bar_popup(window->id, popups[i].text.c_str(), popups[i].accessKey);
    AddItems(window->id, static_cast<int>(i), popups[i].items);
  }
}

void OpenMenuBarPopup(Widget* window, int popup) {
  kadenzo_dom_open_menu_bar_popup(window->id, popup);
}

void CloseMenus(Widget* window) {
  kadenzo_dom_close_menus(window->id);
}

// Made anew each time, with the entries as they stand.
void ShowMenu(Widget* window, std::span<const MenuItem> items) {
  kadenzo_dom_clear_shown_menu(window->id);
  AddItems(window->id, kShownMenu, items);
  kadenzo_dom_show_menu(window->id);
}

}  // namespace widgets
