#pragma once
// The message box the program shows when it cannot start, read and closed as it shows, from a
// timer of the thread that runs the box's own loop.

#include <string>

struct FailureBox {
  std::string caption;
  std::string text;
};

// From now on, the first message box of this thread is read and closed.
void WatchForFailureBox();
// The box read; empty texts when none showed.
FailureBox SeenFailureBox();
