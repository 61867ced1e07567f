/*
 * Makes a large and a small icon from one ICO file and remembers the pair under the large handle,
 * so that a caller holding only that handle can find its companion.
 */
#include "platform/win32/icons.h"

#include <map>

#include "platform/win32/ico_file.h"

namespace {

// Each large icon made here, with its small companion.
std::map<HICON, HICON>& SmallIcons() {
  static std::map<HICON, HICON> icons;
  return icons;
}

HICON IconOfSize(backend::Bytes ico, int width, int height) {
  const std::optional<IcoImage> image = IcoImageNearest(ico, width);
  if (!image) {
    return nullptr;
  }
  // The system reads the image, it does not write it.
  auto* bits = const_cast<BYTE*>(image->data());
  // The size is given outright, so the system scales the nearest image when none fits exactly.
  return CreateIconFromResourceEx(bits, static_cast<DWORD>(image->size()), TRUE, 0x00030000, width,
                                  height, LR_DEFAULTCOLOR);
}

}  // namespace

HICON IconFromIco(backend::Bytes ico) {
  HICON large = IconOfSize(ico, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  if (large) {
    HICON small = IconOfSize(ico, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    // The large icon stands in when no small one could be made, so the lookup never yields null
    // for it.
    SmallIcons()[large] = small ? small : large;
  }
  return large;
}

HICON SmallIconFor(HICON icon) {
  const auto found = SmallIcons().find(icon);
  return found == SmallIcons().end() ? icon : found->second;
}
