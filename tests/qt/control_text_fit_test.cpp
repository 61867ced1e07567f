// Every control of the main window shows its whole text in every style a user may have installed:
// the time signature's field shows "4/x" and each push button its label, nothing cut. Measured in
// pictures of the real main window: the ink the text leaves in the control, against the ink of
// the same text drawn in the same font where nothing can cut it.

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/core/messages.h"
#include "platform/core/resource_module.h"
#include "platform/framework/dialog.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "qt_window_of.h"
#include "res/resource.h"
#include "res/resources.h"
#include "widget_picture.h"

namespace {

// The time signature's item "4/x", by its place in the list.
constexpr int kFourBeats = 3;
constexpr char kFourBeatsText[] = "4/x";
// Text drawn in a control and in a free picture, in one font, may differ by a line of
// antialiasing at an edge.
constexpr int kInkTolerance = 1;
// The package that installs the Adwaita styles, GNOME's look for Qt programs.
constexpr char kAdwaitaPackage[] = "adwaita-qt6";
const QString kAdwaitaPrefix = QStringLiteral("Adwaita");

constexpr int kPushButtons[] = {IDC_BEAT, IDC_RESET, IDC_RESYNC, IDC_SET_TEMPO};

// The widget of one of the window's controls.
QWidget* ControlWidget(CWnd& window, int id) {
  return QtWidgetOf(window.GetDlgItem(id));
}

// The smallest rectangle that holds every pixel where the two pictures differ; empty when none.
QRect DifferenceBounds(const QImage& a, const QImage& b) {
  QRect bounds;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        bounds |= QRect(x, y, 1, 1);
      }
    }
  }
  return bounds;
}

// The ink of a text drawn in the field's font and colours with room all around it, so that nothing
// cuts it.
QRect UncutInk(const QString& text, const QWidget& field) {
  const QFontMetrics metrics(field.font());
  const int margin = metrics.height();
  QImage blank(metrics.horizontalAdvance(text) + 2 * margin, 3 * metrics.height(),
               QImage::Format_RGB32);
  blank.fill(field.palette().color(field.backgroundRole()));
  QImage drawn = blank;
  QPainter painter(&drawn);
  painter.setFont(field.font());
  painter.setPen(field.palette().color(field.foregroundRole()));
  painter.drawText(margin, margin + metrics.ascent(), text);
  painter.end();
  return DifferenceBounds(drawn, blank);
}

// What one control shows of its text: its ink in the control, the ink of the whole text, and the
// size of the field the text is drawn in.
struct TextFit {
  std::string control;
  QRect ink;
  QRect uncut;
  QSize field;
};

// The ink of the text in field: where its picture differs from its picture without the text.
TextFit MeasureText(const std::string& control, HWND handle, QWidget* field) {
  const QString text = QString::fromStdString(GetWindowText(handle));
  const QImage withText = Picture(field);
  SetWindowText(handle, "");
  const QImage withoutText = Picture(field);
  SetWindowText(handle, text.toStdString());
  return {control, DifferenceBounds(withText, withoutText), UncutInk(text, *field), field->size()};
}

// The drop-down's text field with "4/x" chosen, and every push button, the hidden one shown.
std::vector<TextFit> MeasureMainWindow() {
  CDialog window(IDD_TAPTEMPO_DIALOG);
  std::vector<TextFit> fits;
  QTimer::singleShot(0, [&] {
    HWND timeSignature = window.GetDlgItem(IDC_TIME_SIGNATURE);
    SendMessage(timeSignature, CB_SETCURSEL, kFourBeats);
    EXPECT_EQ(GetWindowText(timeSignature), kFourBeatsText);
    auto* combo = qobject_cast<QComboBox*>(ControlWidget(window, IDC_TIME_SIGNATURE));
    fits.push_back(MeasureText("the time signature", timeSignature, combo->lineEdit()));
    for (int id : kPushButtons) {
      QWidget* button = ControlWidget(window, id);
      button->show();
      const HWND handle = window.GetDlgItem(id);
      fits.push_back(MeasureText("the button " + GetWindowText(handle), handle, button));
    }
    window.EndDialog(IDOK);
  });
  window.DoModal();
  return fits;
}

// The Debian packages the tests install, one a line.
std::vector<std::string> TestPackages() {
  std::ifstream list(KADENZO_TEST_PACKAGES);
  std::vector<std::string> packages;
  for (std::string line; std::getline(list, line);) {
    packages.push_back(line);
  }
  return packages;
}

QStringList InstalledAdwaitaStyles() {
  QStringList styles = QStyleFactory::keys().filter(kAdwaitaPrefix, Qt::CaseInsensitive);
  styles.sort();
  return styles;
}

// Qt's own styles, where this Qt build has them, and every Adwaita style installed.
QStringList StylesToMeasure() {
  QStringList styles;
  for (const QString& own : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
    if (QStyleFactory::keys().contains(own, Qt::CaseInsensitive)) {
      styles << own;
    }
  }
  return styles + InstalledAdwaitaStyles();
}

// Where the ink lies in its field, for the figures and the failures.
std::string Place(const QRect& ink) {
  if (ink.isEmpty()) {
    return "no ink";
  }
  return "columns " + std::to_string(ink.left()) + ".." + std::to_string(ink.right()) + ", rows " +
         std::to_string(ink.top()) + ".." + std::to_string(ink.bottom());
}

// The whole text is seen: its ink as large as where nothing cuts it, and clear of the field's edge.
void ExpectWhole(const TextFit& fit) {
  ASSERT_FALSE(fit.ink.isEmpty()) << "none of the text is seen";
  EXPECT_NEAR(fit.ink.width(), fit.uncut.width(), kInkTolerance) << "the text is cut";
  EXPECT_NEAR(fit.ink.height(), fit.uncut.height(), kInkTolerance) << "the text is cut";
  // Ink that reaches the field's edge runs on past it, where the field cuts it off.
  const QRect inside = QRect(QPoint(0, 0), fit.field).adjusted(1, 1, -1, -1);
  EXPECT_TRUE(inside.contains(fit.ink))
      << "the text reaches the edge of its field: " << Place(fit.ink) << " of " << fit.field.width()
      << " x " << fit.field.height() << " px";
}

class ControlTextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxSetResourceModule(KadenzoResources());
    m_app.m_pszAppName = "kadenzo";
  }
  void TearDown() override {
    QApplication::setStyle(QStyleFactory::create(m_style));
    QApplication::setPalette(QApplication::style()->standardPalette());
  }
  CWinApp m_app;
  const QString m_style = QApplication::style()->name();
};

TEST_F(ControlTextFitTest, EveryControlShowsItsWholeTextInEveryInstalledStyle) {
  const std::vector<std::string> packages = TestPackages();
  ASSERT_FALSE(packages.empty()) << "no test packages read from " << KADENZO_TEST_PACKAGES;
  if (std::find(packages.begin(), packages.end(), kAdwaitaPackage) != packages.end()) {
    ASSERT_FALSE(InstalledAdwaitaStyles().isEmpty())
        << kAdwaitaPackage << " is a test package, but Qt finds no Adwaita style among "
        << QStyleFactory::keys().join(", ").toStdString();
  }
  const QStringList styles = StylesToMeasure();
  std::printf("styles: %s\n", styles.join(", ").toUtf8().constData());
  for (const QString& style : styles) {
    SCOPED_TRACE(style.toStdString());
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(QApplication::style()->standardPalette());
    backend::Prepare(PlatformTexts{});
    for (const TextFit& fit : MeasureMainWindow()) {
      SCOPED_TRACE(fit.control);
      std::printf("%s, %s: ink %d x %d px, whole text %d x %d px; %s of a field %d x %d px\n",
                  style.toUtf8().constData(), fit.control.c_str(), fit.ink.width(),
                  fit.ink.height(), fit.uncut.width(), fit.uncut.height(), Place(fit.ink).c_str(),
                  fit.field.width(), fit.field.height());
      ExpectWhole(fit);
    }
  }
}

}  // namespace
