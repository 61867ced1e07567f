#pragma once
// A control described by what a box shows: the box's text, then the box's own description (its
// unit), as a screen reader should speak it: "120 BPM".

#include <span>
#include <string>

#include "platform/core/dialog_template.h"

// The accessible text of the control id among a dialog's texts; nullptr for none.
const AccessibleText* AccessibleTextOf(std::span<const AccessibleText> texts, int id);

// The description of a control described by a box that shows text and is itself described by
// boxDescription (nullptr for none).
std::string DescriptionByBox(const std::string& text, const char* boxDescription);
