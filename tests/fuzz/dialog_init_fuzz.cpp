// Fuzzes the reading of a dialog's initialisation list on arbitrary bytes: it must stay inside
// them, end, and give back records that rebuild the very bytes it read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/core/dialog_init.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto records = ParseDialogInit(bytes);
  if (!records) {
    return 0;
  }
  // Written out again, the records and the terminator are exactly the list's opening bytes.
  std::vector<std::uint8_t> rebuilt;
  for (const DialogInitRecord& record : *records) {
    const std::uint8_t* start = record.data.data();
    if (record.controlId == 0 ||
        (!record.data.empty() && (start < data || start + record.data.size() > data + size))) {
      std::abort();
    }
    const auto length = static_cast<std::uint32_t>(record.data.size());
    for (const unsigned value : {unsigned{record.controlId}, unsigned{record.request}}) {
      rebuilt.push_back(static_cast<std::uint8_t>(value & 0xFFu));
      rebuilt.push_back(static_cast<std::uint8_t>(value >> 8u));
    }
    for (int shift = 0; shift < 32; shift += 8) {
      rebuilt.push_back(static_cast<std::uint8_t>(length >> shift));
    }
    rebuilt.insert(rebuilt.end(), record.data.begin(), record.data.end());
  }
  rebuilt.push_back(0);
  rebuilt.push_back(0);
  if (rebuilt.size() > size || !std::equal(rebuilt.begin(), rebuilt.end(), data)) {
    std::abort();
  }
  return 0;
}
