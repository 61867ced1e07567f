// Compiled, not run, with the Windows cross compiler: a backend translation unit includes the
// desktop platform's own headers and the seam together, in either order (KADENZO_SEAM_FIRST),
// and names every operation of the seam. A name that the system headers define as a macro breaks
// this build.

// The system headers go in this order, and the seam on either side of them.
// clang-format off
#ifdef KADENZO_SEAM_FIRST
#include "platform/backend.h"
#endif
#include <windows.h>
#include <commctrl.h>
#include "platform/backend.h"
// clang-format on

#include <type_traits>

// The seam's handles are the system's own in a Win32 backend.
static_assert(std::is_same_v<backend::Window, HWND>);
static_assert(std::is_same_v<backend::Icon, HICON>);
static_assert(std::is_same_v<backend::Menu, HMENU>);
static_assert(std::is_same_v<backend::Painting, HDC>);

void* const kOperations[] = {
    reinterpret_cast<void*>(&backend::AppendCommand),
    reinterpret_cast<void*>(&backend::AppendSeparator),
    reinterpret_cast<void*>(&backend::BeginPaint),
    reinterpret_cast<void*>(&backend::Child),
    reinterpret_cast<void*>(&backend::ClientSize),
    reinterpret_cast<void*>(&backend::ControlId),
    reinterpret_cast<void*>(&backend::Parent),
    reinterpret_cast<void*>(&backend::Style),
    reinterpret_cast<void*>(&backend::FocusedWindow),
    reinterpret_cast<void*>(&backend::CreateIcon),
    reinterpret_cast<void*>(&backend::Default),
    reinterpret_cast<void*>(&backend::Destroy),
    reinterpret_cast<void*>(&backend::DestroyDialog),
    reinterpret_cast<void*>(&backend::DrawIcon),
    reinterpret_cast<void*>(&backend::Enable),
    reinterpret_cast<void*>(&backend::EndModal),
    reinterpret_cast<void*>(&backend::EndPaint),
    reinterpret_cast<void*>(&backend::Finish),
    reinterpret_cast<void*>(&backend::Focus),
    reinterpret_cast<void*>(&backend::FocusFirstTabStop),
    reinterpret_cast<void*>(&backend::IconSize),
    reinterpret_cast<void*>(&backend::IsEnabled),
    reinterpret_cast<void*>(&backend::IsMinimised),
    reinterpret_cast<void*>(&backend::IsShown),
    reinterpret_cast<void*>(&backend::OpenDialog),
    reinterpret_cast<void*>(&backend::Prepare),
    reinterpret_cast<void*>(&backend::RunEventLoop),
    reinterpret_cast<void*>(&backend::RunModal),
    reinterpret_cast<void*>(&backend::SetText),
    reinterpret_cast<void*>(&backend::Show),
    reinterpret_cast<void*>(&backend::ShowHelp),
    reinterpret_cast<void*>(&backend::ShowMessageBox),
    reinterpret_cast<void*>(&backend::Start),
    reinterpret_cast<void*>(&backend::SystemMenu),
    reinterpret_cast<void*>(&backend::Text),
    reinterpret_cast<void*>(&backend::WakeAt),
};

// The framework's events, as a backend names them.
void* const kEvents[] = {
    reinterpret_cast<void*>(&framework::Deliver),
    reinterpret_cast<void*>(&framework::WindowGone),
    reinterpret_cast<void*>(&framework::TimersDue),
};
