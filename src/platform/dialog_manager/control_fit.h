#pragma once
// A control made wide enough for its text inside the frame that the style draws around it: a
// style with wider frames than the one the layout was drawn in must not cut a text. It grows to
// the right; where that would take it past the right edge of the group box that holds it, it
// grows to the left instead, as far as the group box's left edge.

#include <optional>

#include "platform/dialog_manager/widgets.h"

widgets::Rect FitToText(widgets::Rect place, int textWidth, int frameWidth,
                        const std::optional<widgets::Rect>& group);

// Whether a group box at outer holds a control at inner: the control starts inside it and ends
// left of its right edge. A style's taller controls may reach past its bottom edge.
bool Holds(const widgets::Rect& outer, const widgets::Rect& inner);
