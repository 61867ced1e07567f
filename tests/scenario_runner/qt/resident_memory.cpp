// The process's resident memory on Linux, as the kernel counts it.

#include <fstream>

#include <unistd.h>

#include "expectations.h"

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long sizePages = 0;
  long residentPages = 0;
  statm >> sizePages >> residentPages;
  return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}
