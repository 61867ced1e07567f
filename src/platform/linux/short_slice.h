#pragma once
// A short time slice for a thread that runs briefly when it wakes and must run at once. The fair
// scheduler (EEVDF, Linux 6.12 and later) lets a thread that asks for a slice shorter than the
// others' take a core from a busy thread as soon as it wakes, where it would otherwise wait up to
// that thread's slice (3 ms on 8 cores). It needs no privilege and changes neither the policy nor
// the nice value; earlier kernels take the request and keep their own slice.

#include <chrono>

// Asks for `slice` (the kernel keeps it within 0.1 to 100 ms) for the calling thread, while it
// runs under the fair scheduler. False when the kernel refused it.
bool AskForShortSliceOfThisThread(std::chrono::microseconds slice);
