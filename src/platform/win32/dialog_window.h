#pragma once
// The program's dialogs as the system's own: made from their templates, modeless to the system
// and run modal by the backend's own loop, which hands keys to the system's dialog manager (Tab,
// Enter, Escape, arrows and access keys). Every message to a dialog goes to the framework first;
// what it leaves goes on to the system's dialog procedure.

#include <cstdint>

#include "platform/backend.h"
#include "platform/win32/system_headers.h"

HWND OpenDialogWindow(const backend::DialogResources& resources, HWND owner);
void DestroyDialogWindow(HWND dialog);
bool IsDialogWindow(HWND window);
// The id of the template a dialog of the backend's was made from; 0 for any other window.
int DialogTemplateId(HWND window);
INT_PTR RunDialogModal(HWND dialog);
void EndDialogModal(HWND dialog, INT_PTR result);
// The system's handling of a message that the framework left, for a dialog of the backend's.
LRESULT DialogDefault(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Handles one message as the backend's loops do: keys go to the dialog manager of the window
// they are for.
void DispatchMessageOfLoop(MSG& message);
// Runs messages until no dialog is left.
void RunUntilNoDialog();
