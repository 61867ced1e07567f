// The dialog font's measures, and what the dialog manager measures in it.

#include "platform/web/text_width.h"

#include <emscripten.h>

#include "platform/web/web_widget.h"

namespace {

EM_JS(int, kadenzo_dom_text_width, (const char* text),
      { return KadenzoDom.textWidth(UTF8ToString(text)); });
EM_JS(int, kadenzo_dom_line_height, (const char* sample),
      { return KadenzoDom.lineHeight(UTF8ToString(sample)); });
// What the page's style sheet draws around a control's text: [width, height].
EM_JS(void, kadenzo_dom_frame_around, (int kind, int* frame),
      { HEAP32.set(KadenzoDom.frameAround(kind), frame >> 2); });

constexpr char kLatinLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kLetters = 52;
constexpr int kLetterPairs = kLetters / 2;
// A line as tall as the dialog's texts make it: Latin letters that rise and fall, and ideographs,
// which a fallback font may draw taller.
constexpr char kLineSample[] = "Ag日本";

}  // namespace

namespace web_widgets {

int DialogTextWidth(const std::string& text) {
  return kadenzo_dom_text_width(text.c_str());
}

int AverageCharacterWidth() {
  return (kadenzo_dom_text_width(kLatinLetters) + kLetterPairs) / kLetters;
}

}  // namespace web_widgets

namespace widgets {

// The letters' width as the desktop platform measures it for its dialog units: that of a pair.
FontMetrics DialogFontMetrics(const Widget* /*window*/) {
  // A text of several lines keeps the page's normal line height, which the sample measures.
  const int lineHeight = kadenzo_dom_line_height(kLineSample);
  return {kadenzo_dom_text_width(kLatinLetters) / kLetterPairs, lineHeight, lineHeight};
}

int TextWidth(const Widget* /*window*/, const std::string& text) {
  return web_widgets::DialogTextWidth(text);
}

Size FrameAround(const Widget* /*window*/, Kind kind) {
  int frame[2] = {};
  kadenzo_dom_frame_around(static_cast<int>(kind), frame);
  return {frame[0], frame[1]};
}

}  // namespace widgets
