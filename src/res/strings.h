#pragma once
// The string table.

#include <span>

#include "platform/core/resource_module.h"

extern const std::span<const StringResource> kStringTable;

// The platform's own texts: the window menu and the help's title and close button.
extern const PlatformTexts kPlatformTexts;

// The usage note that the help command shows.
extern const char kHelpText[];
