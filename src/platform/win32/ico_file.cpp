/*
 * Picks one image out of an ICO file's directory by width and returns a view into the caller's
 * bytes, which must outlive it.
 */
#include "platform/win32/ico_file.h"

#include <cstdlib>

namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;

// Goes from the highest byte down, so the bytes 10 01 give 0x0110; the caller checks the bounds.
std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  }
  return value;
}

}  // namespace

std::optional<IcoImage> IcoImageNearest(std::span<const std::uint8_t> ico, int width) {
  if (ico.size() < kHeaderSize || LittleEndian(ico, 0, 2) != 0 || LittleEndian(ico, 2, 2) != 1) {
    return std::nullopt;
  }
  const std::size_t count = LittleEndian(ico, 4, 2);
  std::optional<IcoImage> nearest;
  int nearestWidth = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = kHeaderSize + i * kEntrySize;
    if (entry + kEntrySize > ico.size()) {
      break;
    }
    const int entryWidth = ico[entry] == 0 ? 256 : ico[entry];  // 0 stands for 256
    const std::uint64_t size = LittleEndian(ico, entry + 8, 4);
    const std::uint64_t offset = LittleEndian(ico, entry + 12, 4);
    // Two 32-bit values cannot overflow the 64-bit sum; an entry reaching past the end is skipped
    // and the search goes on.
    if (size == 0 || offset + size > ico.size()) {
      continue;
    }
    const int distance = std::abs(entryWidth - width);
    const int nearestDistance = std::abs(nearestWidth - width);
    // With widths 16 and 32 stored, a request for 24 is 8 away from both and takes 32, whichever
    // comes first.
    if (!nearest || distance < nearestDistance ||
        (distance == nearestDistance && entryWidth > nearestWidth)) {
      nearest = ico.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
      nearestWidth = entryWidth;
    }
  }
  return nearest;
}
