#pragma once
// What kadenzo-bench measures inside the running program. Each probe is started once the
// application object exists, steers the real main window through the platform's messages, prints
// what it measured on standard output, single values as "name=value" lines and series of stamps as
// records, "KIND FIELD...", one a line, and closes the program when it is done. bench/run-bench
// works out the figures.

#include <string>
#include <vector>

using ProbeArguments = std::vector<std::string>;

// startup: the moments the main window is first exposed and first painted.
void ProbeStartup(const ProbeArguments& arguments);
// lamps BPM SECONDS: the moments lamps light in "4/x", beside a plain QTimer's expiries.
void ProbeLamps(const ProbeArguments& arguments);
// presses COUNT: each Return key event's own time stamp and the tick its Beat press reads.
void ProbePresses(const ProbeArguments& arguments);
// layout: where the window shows its lamps, time-signature list and beat count, for the
// on-screen observer.
void ProbeLayout(const ProbeArguments& arguments);
// state idle|measuring|fast-beat: puts the window in that state, says "ready" and runs on.
void ProbeState(const ProbeArguments& arguments);
