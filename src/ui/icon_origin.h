#pragma once
// Where a minimised window draws its icon: centred in the client area, the halves truncated
// toward zero, so an icon wider than the area starts left of it.

#include "platform/framework/paint_dc.h"

struct IconOrigin {
  int x;
  int y;
  bool operator==(const IconOrigin&) const = default;
};

constexpr IconOrigin CentredIconOrigin(const RECT& client, int cx, int cy) {
  return {(client.right - client.left - cx + 1) / 2, (client.bottom - client.top - cy + 1) / 2};
}
