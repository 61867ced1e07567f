#pragma once
// What the system said of the last call that failed, kept until the program tells the user: the
// calls made between the failure and the telling would overwrite the thread's last error.

#include <string>

// Keeps the thread's last error, just after a call has failed.
void NoteSystemFailure();
// The system's text for the error kept; empty when none was kept.
std::wstring NotedSystemFailureText();
