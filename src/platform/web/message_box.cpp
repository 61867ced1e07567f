// The message box of the widget set in the browser: a box drawn over the page, modal over every
// window, and the failure that ends the program.

#include <emscripten.h>

#include "platform/web/web_widget.h"

namespace {

EM_JS(void, kadenzo_dom_create_message_box,
      (int id, int owner, const char* text, const char* caption, int icon),
      { KadenzoDom.createMessageBox(id, owner, UTF8ToString(text), UTF8ToString(caption), icon); });
EM_JS(void, kadenzo_dom_report_failure, (const char* text, const char* caption),
      { KadenzoDom.reportFailure(UTF8ToString(text), UTF8ToString(caption)); });

}  // namespace

namespace widgets {

// Told in the page, where the program would have drawn its window, and on the console.
void ReportFailure(const std::string& text, const std::string& caption) {
  kadenzo_dom_report_failure(text.c_str(), caption.c_str());
}

Widget* CreateMessageBox(Widget* owner, const std::string& text, const std::string& caption,
                         BoxIcon icon) {
  Widget* box = web_widgets::Remember(owner, true);
  kadenzo_dom_create_message_box(box->id, web_widgets::IdOf(owner), text.c_str(), caption.c_str(),
                                 static_cast<int>(icon));
  return box;
}

}  // namespace widgets
