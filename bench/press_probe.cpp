// Press stamping: for each Return key press that reaches the Beat button, the time from the key
// event's own time stamp (the X server's clock) to the tick read when the button is pressed, in
// the same dispatch and just before the press handler reads it. Both clocks are the monotonic
// clock in whole milliseconds. Once COUNT presses have come it prints both stamps of each,
// "press KEY_MS TICK_MS"; the bench takes their difference.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <optional>

#include "main_window.h"
#include "platform/core/tick_count.h"
#include "probes.h"
#include "res/resource.h"

namespace {

class KeyStamps : public QObject {
 public:
  std::optional<DWORD> TakeLast() { return std::exchange(m_last, std::nullopt); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat() &&
          watched->isWindowType()) {
        m_last = static_cast<DWORD>(key->timestamp());
      }
    }
    return false;
  }

 private:
  std::optional<DWORD> m_last;
};

struct Press {
  DWORD keyMs;
  DWORD tickMs;
};

void Report(const std::vector<Press>& presses) {
  for (const Press& press : presses) {
    PrintRecord("press", {press.keyMs, press.tickMs});
  }
}

}  // namespace

void ProbePresses(const ProbeArguments& arguments) {
  const std::size_t count = std::stoul(arguments.at(0));
  static KeyStamps keys;
  qApp->installEventFilter(&keys);
  WhenMainWindowOpen([count] {
    static std::vector<Press> presses;
    auto* beat = qobject_cast<QAbstractButton*>(ControlWidget(IDC_BEAT));
    QObject::connect(beat, &QAbstractButton::pressed, [count] {
      const DWORD now = GetTickCount();
      if (const auto stamp = keys.TakeLast()) {
        presses.push_back({*stamp, now});
      }
      if (presses.size() == count) {
        Report(presses);
        CloseProgram();
      }
    });
    PrintResult("ready", "1");
  });
}
