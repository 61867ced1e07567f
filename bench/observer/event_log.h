#pragma once
// The observer's output: one line per event, "KIND WINDOW FIELD...", written whole even when two
// threads log at once. Stamps are CLOCK_MONOTONIC nanoseconds.

#include <cstdint>
#include <string>

std::int64_t MonotonicNs();

// Writes one line; the stream is flushed only when its buffer fills and at Flush, so that logging
// costs no write in the timing path.
void LogLine(const std::string& line);
void FlushLog();
