// The window backend on Qt 6 Widgets: the seam's operations, each handed to the dialog, control,
// menu or icon object that does the work.

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QThreadPool>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/core/messages.h"
#include "platform/linux/precise_alarm.h"
#include "platform/qt/connected_events.h"
#include "platform/qt/dialog_handle.h"
#include "platform/qt/help_window.h"
#include "platform/qt/icon_handle.h"
#include "platform/qt/legible_palette.h"
#include "platform/qt/modal_run.h"
#include "platform/qt/realtime_request.h"
#include "platform/qt/system_menu.h"

namespace {

backend::Events* g_events = nullptr;

QWidget* WidgetOf(backend::Window window) {
  return window ? window->Widget() : nullptr;
}

DialogHandle* DialogOf(backend::Window window) {
  return dynamic_cast<DialogHandle*>(window);
}

// The monotonic alarm, watched by the event loop; made on the first request to wake.
class Waker {
 public:
  Waker() : m_notifier(m_alarm.FileDescriptor(), QSocketNotifier::Read) {
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] {
      m_alarm.Ring();
      if (g_events) {
        g_events->TimersDue();
      }
    });
  }

  void Set(std::optional<std::chrono::nanoseconds> moment) { m_alarm.Set(moment); }

 private:
  PreciseAlarm m_alarm;
  QSocketNotifier m_notifier;
};

std::unique_ptr<Waker> g_waker;
std::unique_ptr<QApplication> g_application;

QMessageBox::Icon IconOf(backend::BoxIcon icon) {
  switch (icon) {
    case backend::BoxIcon::kError:
      return QMessageBox::Critical;
    case backend::BoxIcon::kExclamation:
      return QMessageBox::Warning;
    case backend::BoxIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

backend::Events* ConnectedEvents() {
  return g_events;
}

namespace backend {

void Connect(Events& events) {
  g_events = &events;
}

void Start(int& argc, char** argv) {
  // On X11, Qt hands each repaint to the server through shared memory and waits for the server's
  // completion event, which wakes the program twice more for every lamp that changes. The window
  // is small enough to be sent over the socket as it is painted. A user's own choice stands.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
    qputenv("QT_XCB_NO_MITSHM", "1");
  }
  if (!QApplication::instance()) {
    g_application = std::make_unique<QApplication>(argc, argv);
  }
  // Qt's raster engine splits large fills and strokes (the first frame, the big buttons) over the
  // global thread pool. Its threads would wake 30 s after that work to end themselves; kept, they
  // sleep until the next such frame and never wake the program in between.
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  // The thread that runs the event loop reads the alarm and lights the lamps. It asks now, so
  // the first press does not wait for the system bus.
  AskForRealtimeLamps();
}

void Finish() {
  g_waker.reset();
  g_application.reset();
}

void Prepare() {
  // The look is the user's (-style, QT_STYLE_OVERRIDE) or the desktop's theme's; where neither
  // names one, Qt itself falls back to Fusion. Only a highlight too faint to show the meter and
  // the focus is made plainer.
  QApplication::setPalette(WithLegibleHighlight(QApplication::palette()));
}

void RunEventLoop() {
  QApplication::exec();
}

void WakeAt(std::optional<std::chrono::nanoseconds> moment) {
  if (!g_waker) {
    g_waker = std::make_unique<Waker>();
  }
  g_waker->Set(moment);
}

Window OpenDialog(const DialogResources& resources, Window owner) {
  return new DialogHandle(resources, WidgetOf(owner));
}

void DestroyDialog(Window dialog) {
  delete DialogOf(dialog);
}

Window Child(Window dialog, int id) {
  const DialogHandle* handle = DialogOf(dialog);
  return handle ? handle->Child(id) : nullptr;
}

void FocusFirstTabStop(Window dialog) {
  if (DialogHandle* handle = DialogOf(dialog)) {
    handle->FocusFirstTabStop();
  }
}

std::intptr_t RunModal(Window dialog) {
  DialogHandle* handle = DialogOf(dialog);
  return handle ? handle->RunModal() : -1;
}

void EndModal(Window dialog, std::intptr_t result) {
  if (DialogHandle* handle = DialogOf(dialog)) {
    handle->EndModal(result);
  }
}

std::intptr_t Default(Window window, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam) {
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
  return HWND__::Holding(QApplication::focusWidget());
}

bool IsEnabled(Window window) {
  return window && window->Widget()->isEnabled();
}

void Enable(Window window, bool enabled) {
  if (window) {
    window->Widget()->setEnabled(enabled);
  }
}

bool IsShown(Window window) {
  return window && !window->Widget()->isHidden();
}

void Show(Window window, bool shown) {
  if (window) {
    window->Widget()->setVisible(shown);
  }
}

void Focus(Window window) {
  if (window) {
    window->Widget()->setFocus(Qt::OtherFocusReason);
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
  return window && window->Widget()->isMinimized();
}

Size ClientSize(Window window) {
  const QSize size = window ? window->Widget()->size() : QSize(0, 0);
  return {size.width(), size.height()};
}

void Destroy(Window window) {
  if (window) {
    window->Destroy();
  }
}

Menu SystemMenu(Window window) {
  const DialogHandle* handle = DialogOf(window);
  return handle ? handle->SystemMenuHandle() : nullptr;
}

void AppendSeparator(Menu menu) {
  if (menu) {
    menu->menu.AppendSeparator();
  }
}

void AppendCommand(Menu menu, unsigned id, const std::string& text) {
  if (menu) {
    menu->menu.AppendCommand(id, QString::fromStdString(text));
  }
}

Icon CreateIcon(Bytes ico) {
  // Icons are never released while the program runs; the backend owns them to its end.
  static std::vector<std::unique_ptr<HICON__>> icons;
  QIcon icon = IconFromIco(ico);
  if (icon.isNull()) {
    return nullptr;
  }
  return icons.emplace_back(std::make_unique<HICON__>(HICON__{icon})).get();
}

int IconSize() {
  return kIconSize;
}

Painting BeginPaint(Window window) {
  auto* painting = new HDC__;
  if (window) {
    painting->painter.begin(window->Widget());
  }
  return painting;
}

void EndPaint(Painting painting) {
  delete painting;
}

bool DrawIcon(Painting painting, int x, int y, Icon icon) {
  if (!painting || !icon) {
    return false;
  }
  painting->painter.drawPixmap(x, y, icon->icon.pixmap(kIconSize, kIconSize));
  return true;
}

void ShowMessageBox(Window owner, const std::string& text, const std::string& caption,
                    BoxIcon icon) {
  QMessageBox box(IconOf(icon), QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok, WidgetOf(owner));
  RunModalOverOwner(box);
}

void ShowHelp(Window owner, const std::string& title, const std::string& text) {
  ShowHelpWindow(QString::fromStdString(title), QString::fromStdString(text), WidgetOf(owner));
}

}  // namespace backend
