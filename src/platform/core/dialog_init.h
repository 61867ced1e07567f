#pragma once
// Reads a dialog's initialisation list into its records, checking every length against the bytes
// that are really there.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/types.h"

// The request by which a record adds its text to a combo box's list.
inline constexpr WORD kDialogInitComboAddString = 0x0403;

struct DialogInitRecord {
  WORD controlId;
  WORD request;
  std::span<const std::uint8_t> data;
};

// The records up to the terminating zero id; nothing when a record runs past the end of the
// bytes or the terminator is missing.
std::optional<std::vector<DialogInitRecord>> ParseDialogInit(std::span<const std::uint8_t> bytes);
