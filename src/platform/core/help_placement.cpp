#include "platform/core/help_placement.h"

#include <algorithm>

namespace {

// The window's left or top edge moved into [low, high), or to low where it cannot fit.
int PushInto(int edge, int size, int low, int high) {
  return std::clamp(edge, low, std::max(low, high - size));
}

}  // namespace

ScreenRect PlaceHelp(const ScreenRect& owner, int width, int height, const ScreenRect& area) {
  const int rightRoom = area.right - (owner.right + kHelpGap);
  const int leftRoom = (owner.left - kHelpGap) - area.left;
  const bool onRight = rightRoom >= width || (leftRoom < width && rightRoom >= leftRoom);
  const int left = onRight ? owner.right + kHelpGap : owner.left - kHelpGap - width;
  const int x = PushInto(left, width, area.left, area.right);
  const int y = PushInto(owner.top, height, area.top, area.bottom);
  return {x, y, x + width, y + height};
}
