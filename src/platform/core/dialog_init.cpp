/*
 * Walks the list record by record, checking the bytes left before each read; one bad record
 * refuses the whole list.
 */
#include "platform/core/dialog_init.h"

#include <cstddef>

namespace {

constexpr std::size_t kHeaderBytes = 8;  // control id, request, data length

// Little-endian field readers; the caller has checked that the bytes are there.
WORD ReadWord(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<WORD>(bytes[at] | (bytes[at + 1] << 8));
}

DWORD ReadDword(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<DWORD>(ReadWord(bytes, at)) |
         (static_cast<DWORD>(ReadWord(bytes, at + 2)) << 16);
}

}  // namespace

std::optional<std::vector<DialogInitRecord>> ParseDialogInit(std::span<const std::uint8_t> bytes) {
  std::vector<DialogInitRecord> records;
  std::size_t at = 0;
  while (at + sizeof(WORD) <= bytes.size()) {
    const WORD controlId = ReadWord(bytes, at);
    // Tested before the header length, because the terminator is just these two bytes.
    if (controlId == 0) {
      return records;
    }
    if (bytes.size() - at < kHeaderBytes) {
      return std::nullopt;
    }
    const WORD request = ReadWord(bytes, at + 2);
    const DWORD length = ReadDword(bytes, at + 4);
    at += kHeaderBytes;
    // Compared with the bytes left, since at + length could overflow where size_t has 32 bits.
    if (length > bytes.size() - at) {
      return std::nullopt;
    }
    // The record only views the caller's bytes, which must outlive it.
    records.push_back({controlId, request, bytes.subspan(at, length)});
    at += length;
  }
  return std::nullopt;
}
