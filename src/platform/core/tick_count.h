#pragma once
// The system's millisecond tick count, which wraps after 2^32 ms.

#include "platform/core/types.h"

TickCount GetTickCount();
