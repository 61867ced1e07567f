// Top-level windows of the widget set in the browser: a dialog's frame drawn in the page, its
// modal showing or its showing beside its owner, and what a window manager would do to it.

#include <emscripten.h>

#include "platform/core/help_placement.h"
#include "platform/web/web_widget.h"

namespace {

// A button's name is empty when the frame has no such button.
EM_JS(void, kadenzo_dom_create_window,
      (int id, const char* title, const char* closeBox, const char* minimiseBox, int owner,
       const char* role),
      {
        KadenzoDom.createWindow(id, UTF8ToString(title), UTF8ToString(closeBox),
                                UTF8ToString(minimiseBox), owner, UTF8ToString(role));
      });
EM_JS(void, kadenzo_dom_set_client_size, (int id, int width, int height),
      { KadenzoDom.setClientSize(id, width, height); });
EM_JS(int, kadenzo_dom_client_width, (int id), { return KadenzoDom.clientSize(id)[0]; });
EM_JS(int, kadenzo_dom_client_height, (int id), { return KadenzoDom.clientSize(id)[1]; });
EM_JS(void, kadenzo_dom_show_modal, (int id), { KadenzoDom.showModal(id); });
EM_JS(void, kadenzo_dom_show_beside, (int id), { KadenzoDom.showBeside(id); });
// The frames of the window, of its owner and of the page's area, as left, top, right, bottom.
EM_JS(void, kadenzo_dom_frames, (int id, int* frames),
      { HEAP32.set(KadenzoDom.framesBeside(id), frames >> 2); });
EM_JS(void, kadenzo_dom_move, (int id, int left, int top), { KadenzoDom.move(id, left, top); });
EM_JS(void, kadenzo_dom_hide, (int id), { KadenzoDom.hide(id); });
EM_JS(void, kadenzo_dom_set_minimised, (int id, int minimised),
      { KadenzoDom.setMinimised(id, minimised != 0); });
EM_JS(int, kadenzo_dom_is_minimised, (int id), { return KadenzoDom.isMinimised(id) ? 1 : 0; });
EM_JS(void, kadenzo_dom_start_move, (int id), { KadenzoDom.startMove(id); });

// The page's names of the roles, which it gives screen readers.
const char* RoleName(widgets::WindowRole role) {
  switch (role) {
    case widgets::WindowRole::kAlert:
      return "alertdialog";
    case widgets::WindowRole::kBeside:
      return "beside";
    case widgets::WindowRole::kDialog:
      break;
  }
  return "dialog";
}

constexpr int kSides = 4;

ScreenRect RectAt(const int* frames, int which) {
  const int* sides = frames + which * kSides;
  return {sides[0], sides[1], sides[2], sides[3]};
}

// Beside the owner where the page has room, as the other widget sets place it on the screen.
void PlaceBesideOwner(int window) {
  int frames[3 * kSides] = {};
  kadenzo_dom_frames(window, frames);
  const ScreenRect shown = RectAt(frames, 0);
  const ScreenRect place = PlaceHelp(RectAt(frames, 1), shown.right - shown.left,
                                     shown.bottom - shown.top, RectAt(frames, 2));
  kadenzo_dom_move(window, place.left, place.top);
}

}  // namespace

namespace widgets {

Widget* CreateWindow(const std::string& title, WindowFrame frame, Widget* owner) {
  Widget* window = web_widgets::Remember(owner, true);
  kadenzo_dom_create_window(window->id, title.c_str(),
                            frame.closeBox ? frame.closeBoxName.c_str() : "",
                            frame.minimiseBox ? frame.minimiseBoxName.c_str() : "",
                            web_widgets::IdOf(owner), RoleName(frame.role));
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

// Placed when it shows, and left where the user moved it while it stays.
void ShowBeside(Widget* window) {
  const bool placed = IsShown(window) || !window->window;
  kadenzo_dom_show_beside(window->id);
  if (!placed) {
    PlaceBesideOwner(window->id);
  }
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
