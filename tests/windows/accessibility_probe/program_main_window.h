#pragma once
// The program's real main window for the accessibility probe: opened by the program's own
// application object on the Win32 backend, so its boxes read as at the program's start. In
// standard types only: the framework's headers do not go beside the system's.

struct HWND__;
using Window = HWND__*;

// Opens the main window and runs its loop until the window closes; what the probe does runs
// inside that loop.
void RunMainWindow();
// nullptr when the window is not open.
Window MainWindow();
// The button that the program describes by the tempo while the user taps.
Window BeatButton();
// The tempo box comes to read text, as when the program shows a new tempo.
void ShowTempo(const char* text);
void CloseMainWindow();
