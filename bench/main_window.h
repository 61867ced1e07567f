#pragma once
// The running program's main window as the probes steer it: through the same messages its
// controls and menu send, and with the moments that Qt shows and paints it.

#include <QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/types.h"

using BenchClock = std::chrono::steady_clock;

// The widget of one of the main window's controls.
QWidget* ControlWidget(int id);

// Runs then as soon as the main window is open, from its event loop.
void WhenMainWindowOpen(std::function<void()> then);

void ClickButton(int id);
void ChooseMenuCommand(WORD id);
// The time-signature list's items, in its order.
enum TimeSignature { kOff, kTwoBeats, kThreeBeats, kFourBeats };
void ChooseTimeSignature(TimeSignature signature);
// Opens manual entry, types the tempo and applies it.
void SetManualTempo(const std::string& bpm);

// Ends the program as its Exit command does.
void CloseProgram();

// The steady clock now, in nanoseconds, as the probes print their stamps.
long long NowNs();

// Prints one result line, flushed at once.
void PrintResult(const std::string& name, const std::string& value);
void PrintResult(const std::string& name, double value);
// Prints one record of a series, "KIND FIELD...", flushed at once.
void PrintRecord(const std::string& kind, const std::vector<long long>& fields);
