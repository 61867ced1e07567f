// The seam's operations on the portable dialog manager: dialogs, controls and the window menu are
// its own; drawing, icons and the application's events are the widget set's.

#include "platform/backend.h"

#include "platform/dialog_manager/dialog_window.h"
#include "platform/dialog_manager/help_window.h"
#include "platform/dialog_manager/message_box.h"
#include "platform/dialog_manager/modal_loop.h"
#include "platform/dialog_manager/prepared_texts.h"

namespace {

// Dialogs between OpenDialog and DestroyDialog. The two calls must stay paired, because
// RunEventLoop ends on this count reaching zero.
int g_openDialogs = 0;

widgets::Widget* WidgetOf(backend::Window window) {
  return window ? window->Widget() : nullptr;
}

// The switch has no default, so a compiler that checks enum switches can point out an icon kind
// added later. kNone and any value outside the enum leave the switch and give no icon.
widgets::BoxIcon BoxIconOf(backend::BoxIcon icon) {
  switch (icon) {
    case backend::BoxIcon::kError:
      return widgets::BoxIcon::kError;
    case backend::BoxIcon::kExclamation:
      return widgets::BoxIcon::kExclamation;
    case backend::BoxIcon::kNone:
      break;
  }
  return widgets::BoxIcon::kNone;
}

}  // namespace

namespace backend {

void Start(int& argc, char** argv) {
  widgets::Start(argc, argv);
}

void Finish() {
  // The help window goes first, while the widget set is still running.
  CloseHelp();
  widgets::Finish();
}

void Prepare(const PlatformTexts& texts) {
  // The texts are stored first, so they are already in place while the widget set prepares.
  SetPreparedTexts(texts);
  widgets::Prepare();
}

void RunEventLoop() {
  // The condition looks at dialogs destroyed, not at dialogs hidden or modal runs ended: one
  // dialog that is never passed to DestroyDialog keeps it false.
  RunUntil([] { return g_openDialogs == 0; });
}

void WakeAt(std::optional<std::chrono::nanoseconds> moment) {
  // The moment travels as a plain count of nanoseconds; an empty one stays empty and does not
  // become moment 0.
  widgets::WakeAt(moment ? std::optional<std::int64_t>(moment->count()) : std::nullopt);
}

Window OpenDialog(const DialogResources& resources, Window owner) {
  // Counted before the window is built, so the count already includes the dialog while its
  // constructor runs. The window is allocated here and freed by DestroyDialog.
  ++g_openDialogs;
  return new DialogWindow(resources, DialogWindow::From(owner));
}

void DestroyDialog(Window dialog) {
  // Null, or a window that is no dialog, leaves the count alone. The help that belongs to the
  // dialog is closed before the delete, while the pointer still names a living window.
  if (DialogWindow* window = DialogWindow::From(dialog)) {
    --g_openDialogs;
    CloseHelpOf(window);
    delete window;
  }
}

Window Child(Window dialog, int id) {
  const DialogWindow* window = DialogWindow::From(dialog);
  return window ? window->Child(id) : nullptr;
}

void FocusFirstTabStop(Window dialog) {
  if (DialogWindow* window = DialogWindow::From(dialog)) {
    window->FocusFirstTabStop();
  }
}

std::intptr_t RunModal(Window dialog) {
  DialogWindow* window = DialogWindow::From(dialog);
  // Without a dialog nothing runs and the answer is -1, which a caller cannot tell from an
  // EndModal with -1.
  return window ? window->RunModal() : -1;
}

void EndModal(Window dialog, std::intptr_t result) {
  if (DialogWindow* window = DialogWindow::From(dialog)) {
    window->EndModal(result);
  }
}

std::intptr_t Default(Window window, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam) {
  // Procedure is virtual, so a control answers its own class's requests here and leaves the rest
  // to the base window.
  return window ? window->Procedure(message, wParam, lParam) : 0;
}

int ControlId(Window window) {
  return window ? window->Id() : 0;
}

Window Parent(Window window) {
  return window ? window->Parent() : nullptr;
}

std::uint32_t Style(Window window) {
  return window ? window->Style() : 0;
}

Window FocusedWindow() {
  return HWND__::Of(widgets::FocusedWidget());
}

bool IsEnabled(Window window) {
  // No window counts as disabled, as it counts as hidden and not minimised in the queries below.
  return window && widgets::IsEnabled(window->Widget());
}

void Enable(Window window, bool enabled) {
  if (window) {
    widgets::SetEnabled(window->Widget(), enabled);
  }
}

bool IsShown(Window window) {
  return window && widgets::IsShown(window->Widget());
}

void Show(Window window, bool shown) {
  if (window) {
    widgets::SetShown(window->Widget(), shown);
  }
}

void Focus(Window window) {
  if (window) {
    widgets::Focus(window->Widget());
  }
}

std::string Text(Window window) {
  return window ? window->Text() : std::string();
}

void SetText(Window window, const std::string& text) {
  if (window) {
    window->SetText(text);
  }
}

bool IsMinimised(Window window) {
  return window && widgets::IsMinimised(window->Widget());
}

Size ClientSize(Window window) {
  // Only the size of the geometry is passed on; no window gives 0 by 0.
  const widgets::Rect place = window ? widgets::Geometry(window->Widget()) : widgets::Rect{};
  return {place.width, place.height};
}

void Destroy(Window window) {
  if (window) {
    window->Destroy();
  }
}

Menu SystemMenu(Window window) {
  const DialogWindow* dialog = DialogWindow::From(window);
  // A window that is no dialog has no menu. AppendSeparator and AppendCommand ignore a null menu,
  // so the result can be handed to them unchecked.
  return dialog ? dialog->WindowMenu() : nullptr;
}

void AppendSeparator(Menu menu) {
  if (menu) {
    menu->AppendSeparator();
  }
}

void AppendCommand(Menu menu, unsigned id, const std::string& text) {
  if (menu) {
    menu->AppendCommand(id, text);
  }
}

Icon CreateIcon(Bytes ico) {
  return widgets::CreateIcon(ico);
}

int IconSize() {
  return widgets::IconSize();
}

Painting BeginPaint(Window window) {
  return widgets::BeginPaint(WidgetOf(window));
}

void EndPaint(Painting painting) {
  widgets::EndPaint(painting);
}

bool DrawIcon(Painting painting, int x, int y, Icon icon) {
  return widgets::DrawIcon(painting, x, y, icon);
}

void ShowMessageBox(Window owner, const std::string& text, const std::string& caption,
                    BoxIcon icon) {
  RunMessageBox(DialogWindow::From(owner), text, caption, BoxIconOf(icon));
}

void ReportFailure(const std::string& text, const std::string& caption) {
  widgets::ReportFailure(text, caption);
}

void ShowHelp(Window owner, const std::string& title, const std::string& text) {
  ShowHelpBeside(DialogWindow::From(owner), title, text);
}

}  // namespace backend
