#pragma once
// The modal loops of dialogs, message boxes and menus: wait for the next events and have them
// reported, until the loop's end has come. The timers go on inside every loop.

#include <functional>

// false when the loop had to stop before done: the widget set has nothing more to report.
bool RunUntil(const std::function<bool()>& done);
