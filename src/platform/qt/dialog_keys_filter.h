#pragma once
// Hands every key pressed in a dialog's window to the dialog manager before the focused widget
// sees it, as the desktop platform's dialog manager sees a dialog's keys first.

class QObject;

void InstallDialogKeysFilter(QObject* application);
