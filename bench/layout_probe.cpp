// Layout: where the main window shows its lamps, its time-signature list and its beat count, for
// the on-screen observer, which watches the real program from outside and needs to know where to
// look. The program with probes lays its window out exactly as the real one does.

#include <QAbstractButton>

#include "beat/beat_indicator.h"
#include "indicator_rect.h"
#include "main_window.h"
#include "probes.h"
#include "res/resource.h"
#include "res/window_ids.h"

namespace {

void PrintRect(const std::string& name, const QRect& rect) {
  PrintResult(name, RectText(rect).toStdString());
}

}  // namespace

void ProbeLayout(const ProbeArguments& /*arguments*/) {
  WhenMainWindowOpen([] {
    for (int lamp = 0; lamp < kLampCount; ++lamp) {
      PrintRect("lamp" + std::to_string(lamp + 1),
                IndicatorRect(qobject_cast<QAbstractButton*>(ControlWidget(IDC_LAMP1 + lamp))));
    }
    for (const auto& [name, id] :
         {std::pair{"time_signature", IDC_TIME_SIGNATURE}, std::pair{"beats", IDC_BEATS}}) {
      QWidget* control = ControlWidget(id);
      PrintRect(name, InWindow(control, control->rect()));
    }
    CloseProgram();
  });
}
