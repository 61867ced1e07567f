#pragma once
// The bound that a real-time thread of a desktop program lives under. The process may run
// real-time for a limited stretch of CPU without blocking (RLIMIT_RTTIME, which the desktop's
// RealtimeKit requires before it grants a priority). Halfway there, the kernel's warning signal
// sets the thread back to normal scheduling, so a thread that stops blocking neither starves the
// machine nor gets the program killed at the hard limit.

#include <chrono>

// Bounds the calling thread's real-time run to `limit` and arms its fall back. False when the
// limit could not be set; the thread must not ask for a real-time priority then.
bool BoundRealtimeOfThisThread(std::chrono::microseconds limit);
