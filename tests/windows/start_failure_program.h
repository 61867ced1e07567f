#pragma once
// A program of the framework on the Win32 backend whose one window cannot be made, and what it
// showed: the message box's caption and text, read and closed as it shows, and its status. In
// standard types only: the framework's headers do not go beside the system's.

#include <string>

struct StartFailureRun {
  int status = 0;
  std::string caption;
  std::string text;
};

// missingTemplate: the window's template is not in the resources; otherwise its owner is no
// window, which the system refuses.
StartFailureRun RunProgramWhoseWindowFails(bool missingTemplate);
