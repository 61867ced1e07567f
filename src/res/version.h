#pragma once
// The program's version block: its numbers and the strings that name and describe it. The About
// box and the desktop metadata take the version from here.

#include <array>
#include <span>

#include "platform/core/types.h"

struct VersionString {
  const char* key;
  const char* value;
};

struct VersionBlock {
  std::array<WORD, 4> fileVersion;
  std::array<WORD, 4> productVersion;
  std::span<const VersionString> strings;  // in the block's order
};

extern const VersionBlock kVersion;

inline constexpr char kLegalCopyright[] = "Copyright (C) 2002 Kadenzo の開発者";
