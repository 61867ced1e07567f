/*
 * Holds a single table of widget records under ids counted up from 1, so that a plain int can
 * stand for a widget on the page's side.
 */
#include "platform/web/web_widget.h"

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace {

// Each record is allocated on its own, so its pointer stays good while the table grows.
std::unordered_map<int, std::unique_ptr<widgets::Widget>>& Records() {
  static std::unordered_map<int, std::unique_ptr<widgets::Widget>> records;
  return records;
}

int g_lastId = 0;

}  // namespace

namespace web_widgets {

widgets::Widget* Remember(widgets::Widget* window, bool isWindow) {
  auto record = std::make_unique<widgets::Widget>();
  record->id = ++g_lastId;
  record->window = window;
  record->isWindow = isWindow;
  return Records().emplace(record->id, std::move(record)).first->second.get();
}

// Its controls go with it, but a window it owns keeps its record.
void Forget(widgets::Widget* widget) {
  if (!widget) {
    return;
  }
  std::erase_if(Records(), [widget](const auto& entry) {
    return entry.second->window == widget && !entry.second->isWindow;
  });
  Records().erase(widget->id);
}

widgets::Widget* Find(int id) {
  const auto found = Records().find(id);
  return found != Records().end() ? found->second.get() : nullptr;
}

std::string TakeText(char* text) {
  std::string taken = text ? text : "";
  std::free(text);
  return taken;
}

}  // namespace web_widgets
