#pragma once
// A Qt key event as the dialog manager reads it.

#include <QKeyEvent>

#include "platform/dialog_manager/widgets.h"

widgets::KeyPress KeyPressOf(const QKeyEvent& event);
