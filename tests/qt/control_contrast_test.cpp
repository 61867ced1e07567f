// The states a user must tell apart at a glance stand out from what is around them in every
// palette, light, dark or high contrast, and in more than one style: the lit beat lamp, the
// meter's filled part and the keyboard's focus. Measured in pictures of the real main window, as
// the contrast ratio of relative luminances; 3:1 is the usual least for such marks. The palette
// is the user's, as the program prepares it.

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/core/messages.h"
#include "platform/core/resource_module.h"
#include "platform/framework/dialog.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "platform/qt/legible_palette.h"
#include "platform/qt/qt_window_of.h"
#include "res/resource.h"
#include "res/resources.h"
#include "widget_picture.h"

namespace {

constexpr double kLeastContrast = 3.0;

template <typename Key>
Key MostCommon(const std::map<Key, int>& counts) {
  return std::max_element(counts.begin(), counts.end(),
                          [](auto a, auto b) { return a.second < b.second; })
      ->first;
}

// How strongly the mark that one state adds to a picture of the other stands out, both of one
// widget: of every colour the marked picture shows where they differ, often enough to draw a
// line or a dot rather than a shade at an edge, the contrast against what the other picture shows
// there most often; the strongest such colour counts. 1 when nothing differs.
double ContrastOfMark(const QImage& marked, const QImage& plain) {
  std::map<QRgb, std::map<QRgb, int>> underneath;
  std::map<QRgb, int> counts;
  for (int y = 0; y < marked.height(); ++y) {
    for (int x = 0; x < marked.width(); ++x) {
      if (marked.pixel(x, y) != plain.pixel(x, y)) {
        ++underneath[marked.pixel(x, y)][plain.pixel(x, y)];
        ++counts[marked.pixel(x, y)];
      }
    }
  }
  const int enough = std::min(marked.width(), marked.height()) / 2;
  double strongest = 1.0;
  for (const auto& [colour, count] : counts) {
    if (count >= enough) {
      strongest = std::max(strongest,
                           ContrastRatio(QColor(colour), QColor(MostCommon(underneath[colour]))));
    }
  }
  return strongest;
}

QPalette DarkPalette() {
  QPalette palette(QColor(53, 53, 53), QColor(53, 53, 53));
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Base, QColor(42, 42, 42));
  palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::ButtonText, Qt::white);
  palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

QPalette HighContrastPalette() {
  QPalette palette(Qt::white, Qt::black);
  palette.setColor(QPalette::Button, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::white);
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::Highlight, QColor(26, 235, 255));
  palette.setColor(QPalette::HighlightedText, Qt::black);
  return palette;
}

struct Contrasts {
  double lamp;
  double meter;
  double focus;
};

// Pictures of the main window's controls in one state and the other.
Contrasts MeasureMainWindow() {
  CDialog window(IDD_TAPTEMPO_DIALOG);
  Contrasts seen{};
  QTimer::singleShot(0, [&] {
    HWND lamp = window.GetDlgItem(IDC_LAMP1);
    const QImage dark = Picture(QtWidgetOf(lamp));
    SendMessage(lamp, BM_SETCHECK, BST_CHECKED);
    seen.lamp = ContrastOfMark(Picture(QtWidgetOf(lamp)), dark);

    HWND meter = window.GetDlgItem(IDC_RELIABILITY);
    SendMessage(meter, PBM_SETPOS, 0);
    const QImage empty = Picture(QtWidgetOf(meter));
    SendMessage(meter, PBM_SETPOS, 100);
    seen.meter = ContrastOfMark(Picture(QtWidgetOf(meter)), empty);

    HWND beat = window.GetDlgItem(IDC_BEAT);
    HWND reset = window.GetDlgItem(IDC_RESET);
    QWidget* frame = QtWidgetOf(beat)->window();
    QApplication::setActiveWindow(frame);
    // The focus is shown once the keyboard has moved it, as after Tab.
    frame->setAttribute(Qt::WA_KeyboardFocusChange);
    QtWidgetOf(reset)->setFocus();
    const QImage unfocused = Picture(QtWidgetOf(beat));
    QtWidgetOf(beat)->setFocus();
    seen.focus = ContrastOfMark(Picture(QtWidgetOf(beat)), unfocused);
    window.EndDialog(IDOK);
  });
  window.DoModal();
  return seen;
}

class ControlContrastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxSetResourceModule(KadenzoResources());
    m_app.m_pszAppName = "kadenzo";
  }
  void TearDown() override { QApplication::setPalette(QApplication::style()->standardPalette()); }
  CWinApp m_app;
};

TEST_F(ControlContrastTest, LitLampMeterAndFocusStandOutInEveryPalette) {
  const std::map<std::string, QPalette (*)()> palettes = {
      {"light", [] { return QApplication::style()->standardPalette(); }},
      {"dark", DarkPalette},
      {"high contrast", HighContrastPalette},
  };
  for (const char* style : {"Fusion", "Windows"}) {
    QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(style)));
    for (const auto& [name, palette] : palettes) {
      SCOPED_TRACE(std::string(style) + ", " + name);
      QApplication::setPalette(palette());
      backend::Prepare(PlatformTexts{});
      const Contrasts seen = MeasureMainWindow();
      std::printf("%s, %s: lamp %.1f, meter %.1f, focus %.1f\n", style, name.c_str(), seen.lamp,
                  seen.meter, seen.focus);
      EXPECT_GE(seen.lamp, kLeastContrast) << "the lit lamp";
      EXPECT_GE(seen.meter, kLeastContrast) << "the meter's filled part";
      EXPECT_GE(seen.focus, kLeastContrast) << "the focus";
    }
  }
}

}  // namespace
