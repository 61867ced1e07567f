#pragma once
// The texts the platform shows of its own, as backend::Prepare gave them.

#include "platform/core/platform_texts.h"

const PlatformTexts& PreparedTexts();
void SetPreparedTexts(const PlatformTexts& texts);
