// The states a user must tell apart at a glance stand out from what is around them in every
// palette, light, dark or high contrast, and in more than one style: the lit beat lamp, the
// meter's filled part and the keyboard's focus. In a high-contrast scheme the controls' outlines
// stand out as well: the unlit lamps, the beat display's frame, the text boxes' frames and the
// meter's empty track. Measured in pictures of the real main window, as the contrast ratio of
// relative luminances; 3:1 is the usual least for such marks. The palette is the user's, as the
// program prepares it.

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMetaEnum>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/core/messages.h"
#include "platform/core/resource_module.h"
#include "platform/framework/dialog.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "platform/qt/legible_palette.h"
#include "qt_window_of.h"
#include "res/resource.h"
#include "res/resources.h"
#include "widget_picture.h"

namespace {

constexpr double kLeastContrast = 3.0;
// How far in from its edge a control's outline is looked for: the Windows style draws a sunken
// frame two pixels deep, and an antialiased ring spreads over one more.
constexpr int kOutlineBand = 3;

struct TextBox {
  int id;
  const char* name;
};

constexpr TextBox kTextBoxes[] = {
    {IDC_BEATS, "the beats box"},       {IDC_TEMPO, "the tempo box"},
    {IDC_TIME, "the time box"},         {IDC_LAST_DATA, "the last data box"},
    {IDC_INTERVAL, "the interval box"}, {IDC_AVERAGE_INTERVAL, "the average interval box"},
};
constexpr int kLamps[] = {IDC_LAMP1, IDC_LAMP2, IDC_LAMP3, IDC_LAMP4};

template <typename Key>
Key MostCommon(const std::map<Key, int>& counts) {
  return std::max_element(counts.begin(), counts.end(),
                          [](auto a, auto b) { return a.second < b.second; })
      ->first;
}

QRgb MostCommonColour(const QImage& picture) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      ++counts[picture.pixel(x, y)];
    }
  }
  return MostCommon(counts);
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

enum class Side { kTop, kBottom, kLeft, kRight };

// The pixel at a depth in from one side of the frame, at a step along it.
QPoint OnSide(const QRect& frame, Side side, int along, int depth) {
  switch (side) {
    case Side::kTop:
      return {frame.left() + along, frame.top() + depth};
    case Side::kBottom:
      return {frame.left() + along, frame.bottom() - depth};
    case Side::kLeft:
      return {frame.left() + depth, frame.top() + along};
    case Side::kRight:
      break;
  }
  return {frame.right() - depth, frame.top() + along};
}

// How strongly one side of an outline stands out from the background: at each step along the
// side, the strongest contrast in the band just inside the edge; of those, the one that half the
// side reaches, so that a line drawn along it counts and a shaded corner or a stray pixel does not.
double ContrastOfSide(const QImage& picture, const QRect& frame, Side side,
                      const QColor& background) {
  const int length = side == Side::kTop || side == Side::kBottom ? frame.width() : frame.height();
  std::vector<double> strongest(length, 1.0);
  for (int along = 0; along < length; ++along) {
    for (int depth = 0; depth < kOutlineBand; ++depth) {
      const QPoint pixel = OnSide(frame, side, along, depth);
      if (picture.rect().contains(pixel)) {
        strongest[along] =
            std::max(strongest[along], ContrastRatio(QColor(picture.pixel(pixel)), background));
      }
    }
  }
  std::nth_element(strongest.begin(), strongest.begin() + length / 2, strongest.end(),
                   std::greater<>());
  return strongest[length / 2];
}

// An outline stands out as much as its faintest side: a frame drawn on two sides only, as a
// sunken frame whose lit edges vanish, does not show where the control ends.
double ContrastOfOutline(const QImage& picture, const QRect& frame, const QColor& background,
                         std::initializer_list<Side> sides) {
  double faintest = 21.0;
  for (Side side : sides) {
    faintest = std::min(faintest, ContrastOfSide(picture, frame, side, background));
  }
  return faintest;
}

constexpr std::initializer_list<Side> kAllSides = {Side::kTop, Side::kBottom, Side::kLeft,
                                                   Side::kRight};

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

// A scheme as a user sets one up for high contrast: every background black, every text white. Qt
// derives the frames' shades (light, midlight, mid, dark, shadow) from the button colour, and from
// black it derives black; the schemes that set the shades themselves set them black as well.
QPalette FullHighContrastPalette() {
  QPalette palette(Qt::black, Qt::black);
  palette.setColor(QPalette::ToolTipBase, Qt::black);
  palette.setColor(QPalette::ToolTipText, Qt::white);
  palette.setColor(QPalette::Highlight, QColor(26, 235, 255));
  palette.setColor(QPalette::HighlightedText, Qt::black);
  return palette;
}

struct Scheme {
  const char* name;
  QPalette (*palette)();
  // Ordinary palettes keep a style's own faint shading of frames; high-contrast ones must show
  // every outline plainly.
  bool highContrast;
};

const Scheme kSchemes[] = {
    {"light", [] { return QApplication::style()->standardPalette(); }, false},
    {"dark", DarkPalette, false},
    {"high contrast", HighContrastPalette, true},
    {"full high contrast", FullHighContrastPalette, true},
};

constexpr const char* kStyles[] = {"Fusion", "Windows"};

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

struct Outline {
  std::string control;
  double contrast;
};

// The ring of an unlit lamp runs round its indicator, not round the whole button.
QRect IndicatorOf(QWidget* lamp) {
  QStyleOptionButton option;
  option.initFrom(lamp);
  return lamp->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, lamp);
}

// The outlines of the main window's controls, each against the window's own colour, the one
// most of a picture of the window shows.
std::vector<Outline> MeasureOutlines() {
  CDialog window(IDD_TAPTEMPO_DIALOG);
  std::vector<Outline> seen;
  QTimer::singleShot(0, [&] {
    QWidget* frame = QtWidgetOf(window.GetDlgItem(IDC_BEAT))->window();
    const QColor background(MostCommonColour(Picture(frame)));
    for (int id : kLamps) {
      QWidget* lamp = QtWidgetOf(window.GetDlgItem(id));
      seen.push_back({"lamp " + std::to_string(id - IDC_LAMP1 + 1),
                      ContrastOfOutline(Picture(lamp), IndicatorOf(lamp), background, kAllSides)});
    }
    // The frame's top runs through the title.
    auto* group = frame->findChild<QGroupBox*>();
    seen.push_back({"the beat display's frame",
                    ContrastOfOutline(Picture(group), group->rect(), background,
                                      {Side::kBottom, Side::kLeft, Side::kRight})});
    for (const TextBox& box : kTextBoxes) {
      QWidget* edit = QtWidgetOf(window.GetDlgItem(box.id));
      seen.push_back(
          {box.name, ContrastOfOutline(Picture(edit), edit->rect(), background, kAllSides)});
    }
    HWND meter = window.GetDlgItem(IDC_RELIABILITY);
    SendMessage(meter, PBM_SETPOS, 0);
    QWidget* track = QtWidgetOf(meter);
    seen.push_back({"the meter's empty track",
                    ContrastOfOutline(Picture(track), track->rect(), background, kAllSides)});
    window.EndDialog(IDOK);
  });
  window.DoModal();
  return seen;
}

// A plain Qt widget of the control's kind, size, palette and font, as the style alone draws it.
QImage PictureOfPlain(const QWidget& control, QWidget& plain) {
  plain.setPalette(control.palette());
  plain.setFont(control.font());
  plain.resize(control.size());
  return Picture(&plain);
}

// Of the controls that outline themselves in a high-contrast scheme, those whose pictures differ
// from the style's plain drawing of them.
std::vector<std::string> ControlsRedrawn() {
  CDialog window(IDD_TAPTEMPO_DIALOG);
  std::vector<std::string> redrawn;
  QTimer::singleShot(0, [&] {
    auto compare = [&](const char* name, QWidget* control, QWidget& plain) {
      if (Picture(control) != PictureOfPlain(*control, plain)) {
        redrawn.emplace_back(name);
      }
    };
    QWidget* lamp = QtWidgetOf(window.GetDlgItem(IDC_LAMP1));
    QRadioButton plainLamp;
    compare("lamp 1", lamp, plainLamp);
    auto* box = qobject_cast<QLineEdit*>(QtWidgetOf(window.GetDlgItem(IDC_TEMPO)));
    QLineEdit plainBox;
    plainBox.setReadOnly(box->isReadOnly());
    compare("the tempo box", box, plainBox);
    auto* meter = qobject_cast<QProgressBar*>(QtWidgetOf(window.GetDlgItem(IDC_RELIABILITY)));
    QProgressBar plainMeter;
    plainMeter.setTextVisible(false);
    plainMeter.setRange(meter->minimum(), meter->maximum());
    plainMeter.setValue(meter->value());
    compare("the meter", meter, plainMeter);
    window.EndDialog(IDOK);
  });
  window.DoModal();
  return redrawn;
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

void Prepare(const char* style, const Scheme& scheme) {
  QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(style)));
  QApplication::setPalette(scheme.palette());
  backend::Prepare(PlatformTexts{});
}

TEST_F(ControlContrastTest, LitLampMeterAndFocusStandOutInEveryPalette) {
  for (const char* style : kStyles) {
    for (const Scheme& scheme : kSchemes) {
      SCOPED_TRACE(std::string(style) + ", " + scheme.name);
      Prepare(style, scheme);
      const Contrasts seen = MeasureMainWindow();
      std::printf("%s, %s: lamp %.1f, meter %.1f, focus %.1f\n", style, scheme.name, seen.lamp,
                  seen.meter, seen.focus);
      EXPECT_GE(seen.lamp, kLeastContrast) << "the lit lamp";
      EXPECT_GE(seen.meter, kLeastContrast) << "the meter's filled part";
      EXPECT_GE(seen.focus, kLeastContrast) << "the focus";
    }
  }
}

TEST_F(ControlContrastTest, OutlinesStandOutInHighContrast) {
  for (const char* style : kStyles) {
    for (const Scheme& scheme : kSchemes) {
      if (!scheme.highContrast) {
        continue;
      }
      SCOPED_TRACE(std::string(style) + ", " + scheme.name);
      Prepare(style, scheme);
      for (const auto& [control, contrast] : MeasureOutlines()) {
        std::printf("%s, %s: %s %.1f\n", style, scheme.name, control.c_str(), contrast);
        EXPECT_GE(contrast, kLeastContrast) << control;
      }
    }
  }
}

// In an ordinary palette the program's lamps, boxes and meter look just as the style draws them.
TEST_F(ControlContrastTest, OrdinaryPalettesKeepTheStylesOwnFrames) {
  for (const char* style : kStyles) {
    for (const Scheme& scheme : kSchemes) {
      if (scheme.highContrast) {
        continue;
      }
      SCOPED_TRACE(std::string(style) + ", " + scheme.name);
      Prepare(style, scheme);
      for (const std::string& control : ControlsRedrawn()) {
        ADD_FAILURE() << control << " differs from the style's own drawing";
      }
    }
  }
}

// The shades a style draws frames in stay the user's wherever they show: all of them in an
// ordinary palette, whose look the program keeps, and in a high-contrast one those that already
// stand out from its one background.
TEST_F(ControlContrastTest, FrameShadesStayTheUsersWhereTheyShow) {
  using enum QPalette::ColorRole;
  const std::vector<QPalette::ColorRole> allShades = {Light, Midlight, Mid, Dark, Shadow};
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
  const struct {
    const char* name;
    QPalette palette;
    std::vector<QPalette::ColorRole> kept;
  } rows[] = {
      {"Fusion's light", fusion->standardPalette(), allShades},
      {"Windows' light", windows->standardPalette(), allShades},
      {"dark", DarkPalette(), allShades},
      // Light and midlight white, dark and mid grey; the shadow is black, as the background.
      {"high contrast", HighContrastPalette(), {Light, Midlight, Mid, Dark}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QApplication::setPalette(row.palette);
    backend::Prepare(PlatformTexts{});
    for (QPalette::ColorRole shade : row.kept) {
      EXPECT_EQ(QApplication::palette().color(shade).name().toStdString(),
                row.palette.color(shade).name().toStdString())
          << QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(shade);
    }
  }
}

}  // namespace
