#include "platform/web/events.h"

#include <array>

#include <emscripten.h>

#include "platform/web/reports.h"
#include "platform/web/web_widget.h"

namespace {

using web_widgets::Report;

// A report: its kind, the widget's number, then up to three numbers of its own.
using Fields = std::array<int, 5>;

EM_JS(int, kadenzo_dom_next_event, (int* fields), {
  const report = KadenzoDom.takeEvent();
  if (!report) {
    return 0;
  }
  for (let i = 0; i < 5; ++i) {
    HEAP32[(fields >> 2) + i] = report[i] || 0;
  }
  return 1;
});

// What the dialog manager answered for a key of an open menu, for the page to do.
EM_JS(void, kadenzo_dom_menu_answer, (int window, int popup, int key, int step, int index),
      { KadenzoDom.menuAnswer(window, popup, key, step, index); });

widgets::KeyPress KeyPressOf(int key, int bits) {
  const char letter =
      static_cast<char>((bits >> web_widgets::kLetterShift) & web_widgets::kLetterMask);
  return {static_cast<widgets::Key>(key), letter, (bits & web_widgets::kShiftBit) != 0,
          (bits & web_widgets::kControlBit) != 0, (bits & web_widgets::kAltBit) != 0};
}

// The page held the key back for the dialog manager. A key of the dialog itself has no action of
// the page's to go on to; a menu's key goes back to the menu with the answer.
void DeliverKey(widgets::Widget* window, const Fields& fields) {
  const widgets::KeyPress key = KeyPressOf(fields[2], fields[3]);
  if (static_cast<Report>(fields[0]) == Report::kKeyPressed) {
    dialog_manager::KeyPressed(window, key);
    return;
  }
  const int popup = fields[4];
  const widgets::MenuAnswer answer = dialog_manager::MenuKeyPressed(window, popup, key);
  if (web_widgets::Find(fields[1])) {
    kadenzo_dom_menu_answer(fields[1], popup, fields[2], static_cast<int>(answer.step),
                            answer.index);
  }
}

void Deliver(const Fields& fields) {
  const auto report = static_cast<Report>(fields[0]);
  if (report == Report::kWakeUp) {
    dialog_manager::WakeUp();
    return;
  }
  widgets::Widget* widget = web_widgets::Find(fields[1]);
  if (!widget) {
    return;
  }
  switch (report) {
    case Report::kClicked:
      dialog_manager::Clicked(widget);
      break;
    case Report::kTextEdited:
      dialog_manager::TextEdited(widget);
      break;
    case Report::kItemChosen:
      dialog_manager::ItemChosen(widget, fields[2]);
      break;
    case Report::kKeyPressed:
    case Report::kMenuKeyPressed:
      DeliverKey(widget, fields);
      break;
    case Report::kMenuChosen:
      dialog_manager::MenuChosen(widget, static_cast<unsigned>(fields[2]));
      break;
    case Report::kMenuClosed:
      dialog_manager::MenuClosed(widget);
      break;
    case Report::kWindowMenuAsked:
      dialog_manager::WindowMenuAsked(widget);
      break;
    case Report::kCloseAsked:
      dialog_manager::CloseAsked(widget);
      break;
    case Report::kPaintAsked:
      dialog_manager::PaintAsked(widget);
      break;
    case Report::kNone:
    case Report::kWakeUp:
      break;
  }
}

}  // namespace

namespace web_widgets {

bool DeliverQueuedEvents() {
  bool delivered = false;
  Fields fields{};
  // One at a time: a report may open a modal loop, which takes the later ones itself.
  while (kadenzo_dom_next_event(fields.data()) != 0) {
    delivered = true;
    Deliver(fields);
  }
  return delivered;
}

}  // namespace web_widgets
