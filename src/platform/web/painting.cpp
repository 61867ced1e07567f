// Icons and painting of the widget set in the browser. An icon is the page's picture of the ICO
// file's bytes; a window paints only while it is minimised, when the page shows what the program
// draws: its icon.

#include <memory>
#include <vector>

#include <emscripten.h>

#include "platform/web/web_widget.h"

struct HICON__ {
  int id = 0;
};

struct HDC__ {
  int window = 0;
};

namespace {

// The size the window's icon is drawn at, as on the desktop.
constexpr int kIconSize = 32;

EM_JS(int, kadenzo_dom_create_icon, (const unsigned char* ico, int size),
      { return KadenzoDom.createIcon(HEAPU8.slice(ico, ico + size)); });
EM_JS(void, kadenzo_dom_set_window_icon, (int window, int icon),
      { KadenzoDom.setWindowIcon(window, icon); });
EM_JS(void, kadenzo_dom_clear_painting, (int window), { KadenzoDom.clearPainting(window); });
EM_JS(int, kadenzo_dom_draw_icon, (int window, int x, int y, int icon),
      { return KadenzoDom.drawIcon(window, x, y, icon) ? 1 : 0; });

}  // namespace

namespace widgets {

HICON__* CreateIcon(std::span<const std::uint8_t> ico) {
  // Icons are never released while the program runs; the widget set owns them to its end.
  static std::vector<std::unique_ptr<HICON__>> icons;
  const int id = kadenzo_dom_create_icon(ico.data(), static_cast<int>(ico.size()));
  if (id == 0) {
    return nullptr;
  }
  return icons.emplace_back(std::make_unique<HICON__>(HICON__{id})).get();
}

int IconSize() {
  return kIconSize;
}

void SetWindowIcon(Widget* window, HICON__* icon) {
  kadenzo_dom_set_window_icon(window->id, icon ? icon->id : 0);
}

HDC__* BeginPaint(Widget* window) {
  return new HDC__{web_widgets::IdOf(window)};
}

void EndPaint(HDC__* painting) {
  delete painting;
}

void FillBackground(HDC__* painting) {
  if (painting) {
    kadenzo_dom_clear_painting(painting->window);
  }
}

bool DrawIcon(HDC__* painting, int x, int y, HICON__* icon) {
  return painting && icon && kadenzo_dom_draw_icon(painting->window, x, y, icon->id) != 0;
}

}  // namespace widgets
