// Start-up: the steady clock when the main window is first exposed on the screen and when its
// first frame has been painted; the caller counts both from the moment it started the process.

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "main_window.h"
#include "probes.h"

namespace {

class FirstFrame : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && !m_exposed) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (window && window->isExposed()) {
        m_exposed = true;
        PrintResult("exposed_ns", std::to_string(NowNs()));
      }
    }
    if (event->type() == QEvent::Paint && m_exposed && !m_painted) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->isWindow()) {
        m_painted = true;
        // Runs once this paint, its children's and the flush to the screen are done.
        QTimer::singleShot(0, [] {
          PrintResult("painted_ns", std::to_string(NowNs()));
          CloseProgram();
        });
      }
    }
    return false;
  }

 private:
  bool m_exposed = false;
  bool m_painted = false;
};

}  // namespace

void ProbeStartup(const ProbeArguments&) {
  static FirstFrame probe;
  qApp->installEventFilter(&probe);
}
