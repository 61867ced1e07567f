#pragma once
// The font dialogs are shown in: the system's dialog font, in a Japanese face where one is
// installed, as a Japanese system shows its dialogs.

#include <QFont>

QFont DialogFont();
