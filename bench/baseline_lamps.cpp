// kadenzo-baseline-lamps BPM default|precise|box TITLE X Y: the plainest Qt rendering of a beat
// display, for the on-screen observer to hold the program against. Four radio buttons light in
// turn on one repeating QTimer of the given type, started by the first Return (so it can be tapped
// like the program): that press lights the first, each expiry the next. Beside them a box counts
// every Return; "box" shows the box alone, the least a window can do for a key. Once its first
// frame is drawn it prints where its lamps and box are, in the window's coordinates, then
// "ready=1".

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <cstdio>
#include <map>
#include <optional>

#include "indicator_rect.h"

namespace {

constexpr int kLamps = 4;
constexpr int kMsPerMinute = 60'000;

class BaselineWindow : public QWidget {
 public:
  BaselineWindow(int periodMs, std::optional<Qt::TimerType> type) : m_withLamps(type.has_value()) {
    auto* row = new QHBoxLayout(this);
    for (auto*& lamp : m_lamps) {
      lamp = new QRadioButton(this);
      lamp->setFocusPolicy(Qt::NoFocus);
      lamp->setVisible(m_withLamps);
      row->addWidget(lamp);
    }
    m_count = new QLineEdit(QStringLiteral("0"), this);
    m_count->setReadOnly(true);
    m_count->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_count);
    m_timer.setInterval(periodMs);
    m_timer.setTimerType(type.value_or(Qt::PreciseTimer));
    connect(&m_timer, &QTimer::timeout, this, [this] { Light(m_next); });
  }

  void PrintLayout() {
    for (int i = 0; i < kLamps && m_withLamps; ++i) {
      std::printf("lamp%d=%s\n", i + 1, qPrintable(RectText(IndicatorRect(m_lamps[i]))));
    }
    std::printf("beats=%s\nready=1\n", qPrintable(RectText(InWindow(m_count, m_count->rect()))));
    std::fflush(stdout);
  }

 protected:
  // Ready once the first frame is drawn: the observer takes its unlit pictures from then on.
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (!m_painted) {
      m_painted = true;
      QTimer::singleShot(0, this, [this] { PrintLayout(); });
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Return) {
      QWidget::keyPressEvent(event);
      return;
    }
    m_count->setText(QString::number(++m_presses));
    if (m_withLamps && !m_timer.isActive()) {
      Light(0);
      m_timer.start();
    }
  }

 private:
  void Light(int lamp) {
    m_lamps[lamp]->setChecked(true);
    m_next = (lamp + 1) % kLamps;
  }

  bool m_withLamps;
  bool m_painted = false;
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
    std::fprintf(stderr, "usage: kadenzo-baseline-lamps BPM default|precise|box TITLE X Y\n");
    return 2;
  }
  const int periodMs = kMsPerMinute / arguments[1].toInt();
  const std::map<QString, std::optional<Qt::TimerType>> types = {
      {"default", Qt::CoarseTimer}, {"precise", Qt::PreciseTimer}, {"box", std::nullopt}};
  const auto type = types.find(arguments[2]);
  if (type == types.end()) {
    std::fprintf(stderr, "kadenzo-baseline-lamps: no display of type %s\n",
                 qPrintable(arguments[2]));
    return 2;
  }
  BaselineWindow window(periodMs, type->second);
  window.setWindowTitle(arguments[3]);
  window.move(arguments[4].toInt(), arguments[5].toInt());
  window.show();
  return QApplication::exec();
}
