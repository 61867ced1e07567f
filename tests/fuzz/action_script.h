#pragma once
// Reads arbitrary bytes as a script of user actions and time steps on the main window, with its
// invariants watched throughout; and writes a script out as a scenario file, so that an input
// the fuzzer finds can be kept as a scenario.

#include <cstdint>
#include <span>
#include <string>

#include "script.h"

Script ActionScript(std::span<const std::uint8_t> bytes);

std::string ScenarioText(const Script& script);
