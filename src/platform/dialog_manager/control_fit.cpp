/*
 * Works out rectangles only, without touching a widget.
 */
#include "platform/dialog_manager/control_fit.h"

#include <algorithm>

widgets::Rect FitToText(widgets::Rect place, int textWidth, int frameWidth,
                        const std::optional<widgets::Rect>& group) {
  const int right = place.x + place.width;
  place.width = std::max(place.width, textWidth + frameWidth);
  if (group && place.x + place.width > group->x + group->width) {
    // In a group from 0 to 100, a control at 60 of width 30 that needs 50 would end at 110. Its
    // old right edge, 90, is kept and it moves to 40.
    place.x = std::max(group->x, right - place.width);
  }
  return place;
}

bool Holds(const widgets::Rect& outer, const widgets::Rect& inner) {
  return inner.x >= outer.x && inner.x + inner.width <= outer.x + outer.width &&
         inner.y >= outer.y && inner.y < outer.y + outer.height;
}
