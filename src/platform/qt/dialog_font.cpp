// The dialog font and what the dialog manager measures in it: the font's metrics, the width of a
// text, and what a control's style draws around its text.

#include "platform/qt/dialog_font.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPushButton>
#include <memory>

#include "platform/qt/drop_down_combo.h"
#include "platform/qt/qt_widget.h"
#include "platform/qt/window_widget.h"

namespace {

// A text wide enough that no style's least width for a control comes into play.
const QString kWideText = QStringLiteral("MMMMMMMMMMMMMMMMMMMM");

QFont FontOf(const widgets::Widget* window) {
  const QWidget* widget = QtWidget(window);
  return widget ? widget->font() : DialogFont();
}

// What a control of that kind needs beyond its text, measured on one made for the purpose in
// the window, so that it has the window's style and font.
QSize FrameOfControl(QWidget* client, widgets::Kind kind) {
  const QFontMetrics metrics(client->font());
  const QSize text(metrics.horizontalAdvance(kWideText), metrics.height());
  if (kind == widgets::Kind::kComboBox) {
    const auto combo = std::make_unique<DropDownCombo>(client);
    combo->resize(text.width(), combo->sizeHint().height());
    return {combo->WidthAroundText(), combo->sizeHint().height() - text.height()};
  }
  const auto button = std::make_unique<QPushButton>(kWideText, client);
  return button->sizeHint() - text;
}

// How far apart the lines of a text of several lines lie as a label draws it: a line with
// Japanese in it takes the height of the font that draws the Japanese, which may be taller than
// the dialog font's own.
int LineSpacing(const QFontMetrics& metrics) {
  const QString line = QStringLiteral("Ag\u65e5\u672c");
  const int one = metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, line).height();
  const int two =
      metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, line + QLatin1Char('\n') + line)
          .height();
  return two - one;
}

}  // namespace

QFont DialogFont() {
  QFont font = QApplication::font();
  const QString japanese = QStringLiteral("Noto Sans CJK JP");
  if (QFontDatabase::families().contains(japanese)) {
    font.setFamilies({japanese});
  }
  return font;
}

namespace widgets {

FontMetrics DialogFontMetrics(const Widget* window) {
  const QFontMetrics metrics(FontOf(window));
  // The average width of the Latin letters, as the desktop platform measures it.
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {letters / 26, metrics.height(), LineSpacing(metrics)};
}

int TextWidth(const Widget* window, const std::string& text) {
  return QFontMetrics(FontOf(window)).horizontalAdvance(QString::fromStdString(text));
}

Size FrameAround(const Widget* window, Kind kind) {
  auto* widget = dynamic_cast<WindowWidget*>(QtWidget(window));
  if (!widget || (kind != Kind::kComboBox && kind != Kind::kPushButton)) {
    return {};
  }
  const QSize frame = FrameOfControl(widget->Client(), kind);
  return {frame.width(), frame.height()};
}

}  // namespace widgets
