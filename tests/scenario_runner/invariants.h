#pragma once
// What must hold of the main window whatever the user has done and however long it has run. A
// run that watches them checks them before every command and after every timer expiry.

#include <optional>
#include <string>

#include "platform/core/tick_clock.h"

// afterBeatTick: a beat timer expiry has just been delivered. Nothing when all hold, or while the
// main window is closed; else the first that does not.
std::optional<std::string> CheckInvariants(bool afterBeatTick);

// The beat timer of the main window runs and falls due by tick.
bool BeatTimerDueBy(Milliseconds tick);
