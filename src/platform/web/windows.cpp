// Top-level windows of the widget set in the browser: a dialog's frame drawn in the page, its
// modal showing, and what a window manager would do to it.

#include <emscripten.h>

#include "platform/web/web_widget.h"

namespace {

EM_JS(void, kadenzo_dom_create_window,
      (int id, const char* title, int closeBox, int minimiseBox, int owner), {
        KadenzoDom.createWindow(id, UTF8ToString(title), closeBox != 0, minimiseBox != 0, owner);
      });
EM_JS(void, kadenzo_dom_set_client_size, (int id, int width, int height),
      { KadenzoDom.setClientSize(id, width, height); });
EM_JS(int, kadenzo_dom_client_width, (int id), { return KadenzoDom.clientSize(id)[0]; });
EM_JS(int, kadenzo_dom_client_height, (int id), { return KadenzoDom.clientSize(id)[1]; });
EM_JS(void, kadenzo_dom_show_modal, (int id), { KadenzoDom.showModal(id); });
EM_JS(void, kadenzo_dom_hide, (int id), { KadenzoDom.hide(id); });
EM_JS(void, kadenzo_dom_set_minimised, (int id, int minimised),
      { KadenzoDom.setMinimised(id, minimised != 0); });
EM_JS(int, kadenzo_dom_is_minimised, (int id), { return KadenzoDom.isMinimised(id) ? 1 : 0; });
EM_JS(void, kadenzo_dom_start_move, (int id), { KadenzoDom.startMove(id); });

}  // namespace

namespace widgets {

Widget* CreateWindow(const std::string& title, WindowFrame frame, Widget* owner) {
  Widget* window = web_widgets::Remember(owner, true);
  kadenzo_dom_create_window(window->id, title.c_str(), frame.closeBox ? 1 : 0,
                            frame.minimiseBox ? 1 : 0, web_widgets::IdOf(owner));
  return window;
}

void SetClientSize(Widget* window, Size size) {
  kadenzo_dom_set_client_size(window->id, size.width, size.height);
}

Size ClientSize(const Widget* window) {
  return {kadenzo_dom_client_width(window->id), kadenzo_dom_client_height(window->id)};
}

void ShowModal(Widget* window) {
  kadenzo_dom_show_modal(window->id);
}

void Hide(Widget* window) {
  kadenzo_dom_hide(window->id);
}

void Minimise(Widget* window) {
  kadenzo_dom_set_minimised(window->id, 1);
}

void Restore(Widget* window) {
  kadenzo_dom_set_minimised(window->id, 0);
}

bool IsMinimised(const Widget* window) {
  return kadenzo_dom_is_minimised(window->id) != 0;
}

void StartMove(Widget* window) {
  kadenzo_dom_start_move(window->id);
}

}  // namespace widgets
