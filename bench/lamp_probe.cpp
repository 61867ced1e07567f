// Lamp timing: the beat display in "4/x" at a manual tempo, each lamp that lights stamped with the
// steady clock, beside a plain repeating QTimer of Qt's default type on the same period, started
// half a period later so that the two never wake together.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTimer>

#include "beat/beat_indicator.h"
#include "grid_fit.h"
#include "main_window.h"
#include "measure/window_ids.h"
#include "probes.h"

namespace {

using Stamps = std::vector<BenchClock::time_point>;

void PrintFit(const std::string& prefix, const GridFit& fit) {
  PrintResult(prefix + "_events", static_cast<double>(fit.events));
  PrintResult(prefix + "_median_us", fit.medianUs);
  PrintResult(prefix + "_p99_us", fit.p99Us);
  PrintResult(prefix + "_drift_us", fit.driftUs);
}

void StampLamps(Stamps& stamps) {
  for (int lamp = 0; lamp < kLampCount; ++lamp) {
    auto* button = qobject_cast<QAbstractButton*>(ControlWidget(IDC_LAMP1 + lamp));
    QObject::connect(button, &QAbstractButton::toggled, [&stamps](bool lit) {
      if (lit) {
        stamps.push_back(BenchClock::now());
      }
    });
  }
}

void StartBaseline(Stamps& stamps, int periodMs) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(periodMs);
  QObject::connect(timer, &QTimer::timeout, [&stamps] { stamps.push_back(BenchClock::now()); });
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
      const std::chrono::milliseconds period(periodMs);
      PrintResult("period_ms", periodMs);
      PrintFit("lamp", FitToGrid(lamps, period));
      PrintFit("baseline", FitToGrid(baseline, period));
      CloseProgram();
    });
  });
}
