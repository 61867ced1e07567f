#pragma once
// The order in which Tab and Shift+Tab move the keyboard focus through a dialog: its controls in
// template order, stopping only at tab stops that are shown and enabled, wrapping around. A
// control that took the focus without being a tab stop (a clicked radio button) counts from its
// own place in that order.

#include <memory>
#include <vector>

#include "platform/dialog_manager/control.h"

// The tab stop after (or before) from; from nullptr, the first (or last) tab stop. nullptr when
// no tab stop can take the focus.
Control* NextTabStop(const std::vector<std::unique_ptr<Control>>& controls, const Control* from,
                     bool forward);
