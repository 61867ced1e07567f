#pragma once
// The program's main window template, for the baseline dialog that runs over it, and the ids in
// it of the controls a beat display uses. Plain types only: the program's own headers do not go
// beside the platform's.

#include "platform/core/dialog_template.h"

const DialogTemplate& ProgramMainTemplate();
extern const int kProgramLamps[4];
extern const int kProgramBeatButton;
extern const int kProgramBeatsBox;
