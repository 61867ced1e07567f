#pragma once
// What kadenzo-bench measures inside the running program. Each probe is started once the
// application object exists, steers the real main window through the platform's messages, prints
// its results as "name=value" lines on standard output and closes the program when it is done.

#include <string>
#include <vector>

using ProbeArguments = std::vector<std::string>;

// startup: the moments the main window is first exposed and first painted.
void ProbeStartup(const ProbeArguments& arguments);
// lamps BPM SECONDS: lamp changes in "4/x" against their grid, beside a plain QTimer's.
void ProbeLamps(const ProbeArguments& arguments);
// presses COUNT: from each Return key event's own time stamp to the tick the Beat press reads.
void ProbePresses(const ProbeArguments& arguments);
// layout: where the window shows its lamps, time-signature list and beat count, for the
// on-screen observer.
void ProbeLayout(const ProbeArguments& arguments);
// state idle|measuring|fast-beat: puts the window in that state, says "ready" and runs on.
void ProbeState(const ProbeArguments& arguments);
