// The application of the widget set on Qt: its start and end, the wait for the next events, and
// the alarm.

#include <QApplication>
#include <QThreadPool>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/linux/short_slice.h"
#include "platform/qt/legible_palette.h"
#include "platform/qt/qt_widget.h"
#include "platform/qt/realtime_request.h"
#include "platform/qt/waker.h"

namespace {

// Made on the first request to wake.
std::unique_ptr<Waker> g_waker;
// Ended by Finish, never by the exit handlers: Qt's X11 platform calls exit() from inside the
// event loop when the connection to the display breaks, and an application destroyed under its
// own running dialog crashes the program on its way out.
QApplication* g_application = nullptr;

constexpr int kStatusNoDisplay = 1;
constexpr std::chrono::microseconds kLampThreadSlice{1000};
QtMessageHandler g_qtHandler = nullptr;

// Qt stops the program with abort() when its platform cannot start, as when the display cannot
// be opened: the message is Qt's own, and the program ends with a status, not a signal.
void EndOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  g_qtHandler(type == QtFatalMsg ? QtCriticalMsg : type, context, message);
  if (type == QtFatalMsg) {
    std::fflush(stderr);
    std::_Exit(kStatusNoDisplay);
  }
}

}  // namespace

namespace widgets {

void Start(int& argc, char** argv) {
  // On X11, Qt hands each repaint to the server through shared memory and waits for the server's
  // completion event, which wakes the program twice more for every lamp that changes. The window
  // is small enough to be sent over the socket as it is painted. A user's own choice stands.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
    qputenv("QT_XCB_NO_MITSHM", "1");
  }
  if (!QApplication::instance()) {
    g_qtHandler = qInstallMessageHandler(EndOnFatalMessage);
    g_application = new QApplication(argc, argv);
    qInstallMessageHandler(g_qtHandler);
  }
  // Qt's raster engine splits large fills and strokes (the first frame, the big buttons) over the
  // global thread pool. Its threads would wake 30 s after that work to end themselves; kept, they
  // sleep until the next such frame and never wake the program in between.
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  // The thread that runs the event loop reads the alarm and lights the lamps, well under a
  // millisecond of work a beat: with a slice of a millisecond it gets a core as it wakes, busy
  // cores or not. It asks for its real-time priority now, so the first press does not wait for the
  // system bus.
  AskForShortSliceOfThisThread(kLampThreadSlice);
  AskForRealtimeLamps();
}

void Finish() {
  g_waker.reset();
  delete g_application;
  g_application = nullptr;
}

void Prepare() {
  // The look is the user's (-style, QT_STYLE_OVERRIDE) or the desktop's theme's; where neither
  // names one, Qt itself falls back to Fusion. Only a highlight too faint to show the meter and
  // the focus, and frames that vanish into a high-contrast scheme, are made plainer.
  QApplication::setPalette(WithLegibleFrames(WithLegibleHighlight(QApplication::palette())));
}

bool WaitForEvents() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return true;
}

void RunSoon(std::function<void()> step) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(step), Qt::QueuedConnection);
}

void WakeAt(std::optional<std::int64_t> nanoseconds) {
  if (!g_waker) {
    g_waker = std::make_unique<Waker>();
  }
  g_waker->Set(nanoseconds ? std::optional(std::chrono::nanoseconds(*nanoseconds)) : std::nullopt);
}

// Told on the standard error, as a program of the desktop tells what stops it from starting: a
// window of its own may be just what cannot be made.
void ReportFailure(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

// On the desktop the program's own help tells every key there is.
std::string HelpNote(const PlatformTexts& /*texts*/) {
  return {};
}

}  // namespace widgets
