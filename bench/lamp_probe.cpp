// Lamp timing: the beat display in "4/x" at a manual tempo, each lamp that lights stamped with the
// steady clock, beside a plain repeating QTimer of Qt's default type on the same period, started
// half a period later so that the two never wake together. Once the time is up it prints the beat
// period and every stamp, "lamp NS" and "baseline NS"; the bench fits them to their grid.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTimer>

#include "beat/beat_indicator.h"
#include "main_window.h"
#include "probes.h"
#include "res/window_ids.h"

namespace {

using Stamps = std::vector<long long>;

void PrintStamps(const std::string& kind, const Stamps& stamps) {
  for (long long stamp : stamps) {
    PrintRecord(kind, {stamp});
  }
}

void StampLamps(Stamps& stamps) {
  for (int lamp = 0; lamp < kLampCount; ++lamp) {
    auto* button = qobject_cast<QAbstractButton*>(ControlWidget(IDC_LAMP1 + lamp));
    QObject::connect(button, &QAbstractButton::toggled, [&stamps](bool lit) {
      if (lit) {
        stamps.push_back(NowNs());
      }
    });
  }
}

void StartBaseline(Stamps& stamps, int periodMs) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(periodMs);
  QObject::connect(timer, &QTimer::timeout, [&stamps] { stamps.push_back(NowNs()); });
  QTimer::singleShot(periodMs / 2, Qt::PreciseTimer, timer, [timer] { timer->start(); });
}

}  // namespace

void ProbeLamps(const ProbeArguments& arguments) {
  const int bpm = std::stoi(arguments.at(0));
  const int seconds = std::stoi(arguments.at(1));
  WhenMainWindowOpen([bpm, seconds] {
    // Both live until the program ends.
    static Stamps lamps;
    static Stamps baseline;
    const int periodMs = CBeatIndicator::BeatPeriod(bpm);
    StampLamps(lamps);
    SetManualTempo(std::to_string(bpm));
    ChooseTimeSignature(kFourBeats);
    StartBaseline(baseline, periodMs);
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, [periodMs] {
      PrintResult("period_ms", std::to_string(periodMs));
      PrintStamps("lamp", lamps);
      PrintStamps("baseline", baseline);
      CloseProgram();
    });
  });
}
