#pragma once
// The program's help: a small window beside the main window with the help text. It opens
// without taking the keyboard, so the user can read it and go on tapping.

#include <QString>

class QWidget;

void ShowHelpWindow(const QString& title, const QString& text, QWidget* owner);
