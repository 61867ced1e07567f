#pragma once
// The system's millisecond tick count, which wraps after 2^32 ms.

#include "platform/types.h"

TickCount GetTickCount();
