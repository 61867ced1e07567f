// The help window of the widget set in the browser: a window of the page beside its owner that
// does not take the keyboard. The text is broken into lines here, where Japanese text may break,
// as the other widget sets break it.

#include <emscripten.h>

#include "platform/core/help_placement.h"
#include "platform/core/line_wrap.h"
#include "platform/web/text_width.h"
#include "platform/web/web_widget.h"

namespace {

EM_JS(void, kadenzo_dom_show_help,
      (int owner, const char* title, const char* text, const char* lines, const char* close,
       int width),
      {
        KadenzoDom.showHelp(owner, UTF8ToString(title), UTF8ToString(text), UTF8ToString(lines),
                            UTF8ToString(close), width);
      });
// The frames of the help, of its owner and of the page's area, as left, top, right, bottom.
EM_JS(void, kadenzo_dom_help_frames, (int owner, int* frames),
      { HEAP32.set(KadenzoDom.helpFrames(owner), frames >> 2); });
EM_JS(void, kadenzo_dom_move_help, (int left, int top), { KadenzoDom.moveHelp(left, top); });

constexpr int kSides = 4;

ScreenRect RectAt(const int* frames, int which) {
  const int* sides = frames + which * kSides;
  return {sides[0], sides[1], sides[2], sides[3]};
}

// Beside the owner where the page has room, as the other widget sets place it on the screen.
void PlaceBesideOwner(int owner) {
  int frames[3 * kSides] = {};
  kadenzo_dom_help_frames(owner, frames);
  const ScreenRect help = RectAt(frames, 0);
  const ScreenRect place = PlaceHelp(RectAt(frames, 1), help.right - help.left,
                                     help.bottom - help.top, RectAt(frames, 2));
  kadenzo_dom_move_help(place.left, place.top);
}

// What a user of a browser window must know of its keys, told after the program's own help: the
// window manager or the browser may keep some keys for itself before the page sees them.
constexpr char kBrowserKeys[] =
    "\n\nブラウザーでは、Alt+Space と Alt+F4 をウィンドウ マネージャーが、Ctrl+W、Ctrl+T、"
    "Ctrl+N をブラウザーが使うことがあります。システム メニューは、メニュー バー左端のアイコンか、"
    "Alt+P のあと ← キーで開きます。終了は Esc キーか、タイトル バーの × です。";

std::string WrappedText(const std::string& text, int width) {
  std::string lines;
  for (const std::string& line : WrapText(text, width, [](std::string_view part) {
         return web_widgets::DialogTextWidth(std::string(part));
       })) {
    lines += (lines.empty() ? "" : "\n") + line;
  }
  return lines;
}

}  // namespace

void widgets::ShowHelpWindow(Widget* owner, const HelpContent& content) {
  const int width = web_widgets::AverageCharacterWidth() * kHelpTextWidthInCharacters * 2;
  const std::string text = content.text + kBrowserKeys;
  kadenzo_dom_show_help(web_widgets::IdOf(owner), content.title.c_str(), text.c_str(),
                        WrappedText(text, width).c_str(), content.closeButton.c_str(), width);
  if (owner) {
    PlaceBesideOwner(owner->id);
  }
}
