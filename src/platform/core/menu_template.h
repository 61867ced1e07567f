#pragma once
// A menu bar as data: its pop-ups and their entries, texts in UTF-8 with & before the access key.

#include <cstdint>
#include <span>

struct MenuEntry {
  std::uint32_t id;  // 0 for a separator
  const char* text;  // nullptr for a separator
};

struct MenuPopup {
  const char* text;
  std::span<const MenuEntry> entries;
};

struct MenuTemplate {
  std::uint32_t id;
  std::span<const MenuPopup> popups;
};
