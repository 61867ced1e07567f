// kadenzo-baseline-lamps BPM default|precise TITLE X Y: the plainest Qt rendering of a beat
// display, for the on-screen observer to hold the program against. Four radio buttons light in
// turn on one repeating QTimer of the given type, started by the first Return (so it can be tapped
// like the program): that press lights the first, each expiry the next. Beside them a box counts
// every Return. Prints where its lamps and box are, in the window's coordinates, then "ready=1".

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <cstdio>

#include "indicator_rect.h"

namespace {

constexpr int kLamps = 4;
constexpr int kMsPerMinute = 60'000;

class BaselineWindow : public QWidget {
 public:
  BaselineWindow(int periodMs, Qt::TimerType type) {
    auto* row = new QHBoxLayout(this);
    for (auto*& lamp : m_lamps) {
      lamp = new QRadioButton(this);
      lamp->setFocusPolicy(Qt::NoFocus);
      row->addWidget(lamp);
    }
    m_count = new QLineEdit(QStringLiteral("0"), this);
    m_count->setReadOnly(true);
    m_count->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_count);
    m_timer.setInterval(periodMs);
    m_timer.setTimerType(type);
    connect(&m_timer, &QTimer::timeout, this, [this] { Light(m_next); });
  }

  void PrintLayout() {
    for (int i = 0; i < kLamps; ++i) {
      std::printf("lamp%d=%s\n", i + 1, qPrintable(RectText(IndicatorRect(m_lamps[i]))));
    }
    std::printf("beats=%s\nready=1\n", qPrintable(RectText(InWindow(m_count, m_count->rect()))));
    std::fflush(stdout);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Return) {
      QWidget::keyPressEvent(event);
      return;
    }
    m_count->setText(QString::number(++m_presses));
    if (!m_timer.isActive()) {
      Light(0);
      m_timer.start();
    }
  }

 private:
  void Light(int lamp) {
    m_lamps[lamp]->setChecked(true);
    m_next = (lamp + 1) % kLamps;
  }

  std::array<QRadioButton*, kLamps> m_lamps{};
  QLineEdit* m_count = nullptr;
  QTimer m_timer;
  int m_next = 0;
  int m_presses = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 6 || arguments[1].toInt() <= 0) {
    std::fprintf(stderr, "usage: kadenzo-baseline-lamps BPM default|precise TITLE X Y\n");
    return 2;
  }
  const int periodMs = kMsPerMinute / arguments[1].toInt();
  BaselineWindow window(periodMs, arguments[2] == "precise" ? Qt::PreciseTimer : Qt::CoarseTimer);
  window.setWindowTitle(arguments[3]);
  window.move(arguments[4].toInt(), arguments[5].toInt());
  window.show();
  QTimer::singleShot(0, &window, [&window] { window.PrintLayout(); });
  return QApplication::exec();
}
