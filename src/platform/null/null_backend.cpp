// The null window backend, for tests of the program's logic that open no window: it makes no
// window, shows nothing and never wakes, so every operation on a window does nothing.

#include "platform/backend.h"

namespace backend {

void Connect(Events& /*events*/) {}
void Start(int& /*argc*/, char** /*argv*/) {}
void Finish() {}
void Prepare() {}
void RunEventLoop() {}
void WakeAt(std::optional<std::chrono::nanoseconds> /*moment*/) {}

Window OpenDialog(const DialogResources& /*resources*/, Window /*owner*/) {
  return nullptr;
}
void DestroyDialog(Window /*dialog*/) {}
Window Child(Window /*dialog*/, int /*id*/) {
  return nullptr;
}
void FocusFirstTabStop(Window /*dialog*/) {}
std::intptr_t RunModal(Window /*dialog*/) {
  return -1;
}
void EndModal(Window /*dialog*/, std::intptr_t /*result*/) {}

std::intptr_t Default(Window /*window*/, std::uint32_t /*message*/, std::uintptr_t /*wParam*/,
                      std::intptr_t /*lParam*/) {
  return 0;
}

int ControlId(Window /*window*/) {
  return 0;
}
Window Parent(Window /*window*/) {
  return nullptr;
}
std::uint32_t Style(Window /*window*/) {
  return 0;
}
Window FocusedWindow() {
  return nullptr;
}

bool IsEnabled(Window /*window*/) {
  return false;
}
void Enable(Window /*window*/, bool /*enabled*/) {}
bool IsShown(Window /*window*/) {
  return false;
}
void Show(Window /*window*/, bool /*shown*/) {}
void Focus(Window /*window*/) {}
std::string Text(Window /*window*/) {
  return {};
}
void SetText(Window /*window*/, const std::string& /*text*/) {}
bool IsMinimised(Window /*window*/) {
  return false;
}
Size ClientSize(Window /*window*/) {
  return {0, 0};
}
void Destroy(Window /*window*/) {}

Menu SystemMenu(Window /*window*/) {
  return nullptr;
}
void AppendSeparator(Menu /*menu*/) {}
void AppendCommand(Menu /*menu*/, unsigned /*id*/, const std::string& /*text*/) {}

Icon CreateIcon(Bytes /*ico*/) {
  return nullptr;
}
int IconSize() {
  return 0;
}
Painting BeginPaint(Window /*window*/) {
  return nullptr;
}
void EndPaint(Painting /*painting*/) {}
bool DrawIcon(Painting /*painting*/, int /*x*/, int /*y*/, Icon /*icon*/) {
  return false;
}

void ShowMessageBox(Window /*owner*/, const std::string& /*text*/, const std::string& /*caption*/,
                    BoxIcon /*icon*/) {}
void ShowHelp(Window /*owner*/, const std::string& /*title*/, const std::string& /*text*/) {}

}  // namespace backend
