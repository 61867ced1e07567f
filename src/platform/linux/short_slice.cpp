#include "platform/linux/short_slice.h"

#include <cstdint>

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The kernel's sched_attr in its first, 48-byte form. The kernel's own header for it defines
// sched_param again beside the C library's.
struct SchedAttributes {
  std::uint32_t size;
  std::uint32_t policy;
  std::uint64_t flags;
  std::int32_t nice;
  std::uint32_t priority;
  std::uint64_t runtime;  // under the fair scheduler, the slice asked for
  std::uint64_t deadline;
  std::uint64_t period;
};

}  // namespace

bool AskForShortSliceOfThisThread(std::chrono::microseconds slice) {
  // The thread's own attributes, its nice value among them, with only the slice changed.
  SchedAttributes attributes{};
  if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0) {
    return false;
  }
  if (attributes.policy != SCHED_OTHER && attributes.policy != SCHED_BATCH) {
    return false;
  }
  attributes.size = sizeof attributes;
  attributes.runtime = static_cast<std::uint64_t>(std::chrono::nanoseconds(slice).count());
  return syscall(SYS_sched_setattr, 0, &attributes, 0) == 0;
}
