// The memory the program holds in the browser: what its heap has handed out. The WebAssembly
// memory itself only ever grows, so it would hide memory given back.

#include <malloc.h>

long ResidentKb() {
  constexpr long kBytesPerKb = 1024;
  return static_cast<long>(mallinfo().uordblks) / kBytesPerKb;
}
