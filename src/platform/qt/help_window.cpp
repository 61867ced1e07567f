#include "platform/qt/help_window.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "platform/core/line_wrap.h"
#include "platform/qt/notification_accessible.h"

namespace {

constexpr int kTextWidthInCharacters = 40;
constexpr int kGap = 8;

// The text in lines of the label's width, measured in its font, broken where Japanese text may
// break; Qt's own word wrap would part a number from its counter at the space between them.
QString WrappedText(const QString& text, const QFontMetrics& metrics, int width) {
  const auto widthOf = [&metrics](std::string_view line) {
    return metrics.horizontalAdvance(QString::fromUtf8(line.data(), std::ssize(line)));
  };
  QStringList lines;
  for (const std::string& line : WrapText(text.toStdString(), width, widthOf)) {
    lines << QString::fromStdString(line);
  }
  return lines.join(QLatin1Char('\n'));
}

// On Wayland the compositor places a window of its own where it likes, over the readout, and gives
// it the keyboard; a tooltip-typed window is a popup that its owner places and that takes no
// keyboard. On X11 a window of its own stays beside the owner without the keyboard.
Qt::WindowType HelpWindowType() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? Qt::ToolTip
                                                                              : Qt::Window;
}

QWidget* CreateHelpWindow(const QString& title, const QString& text, QWidget* owner) {
  auto* window = new QWidget(owner, HelpWindowType());
  ShowAsNotification(window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  window->setWindowTitle(title);
  auto* layout = new QVBoxLayout(window);
  auto* label = new QLabel(window);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  const int width = label->fontMetrics().averageCharWidth() * kTextWidthInCharacters * 2;
  label->setFixedWidth(width);
  label->setText(WrappedText(text, label->fontMetrics(), width));
  // Screen readers read the text as written: a line break inside a word would part it in two.
  label->setAccessibleName(text);
  layout->addWidget(label);
  auto* close = new QPushButton(QStringLiteral("閉じる(&C)"), window);
  QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
  layout->addWidget(close, 0, Qt::AlignRight);
  return window;
}

// Beside the owner, on its right where the screen has room, else on its left.
void PlaceBeside(QWidget* window, const QWidget* owner) {
  window->adjustSize();
  if (!owner) {
    return;
  }
  const QRect area = owner->screen()->availableGeometry();
  const QRect beside = owner->frameGeometry();
  QRect frame = window->frameGeometry();
  frame.moveTopLeft(beside.topRight() + QPoint(kGap, 0));
  if (frame.right() > area.right()) {
    frame.moveTopRight(beside.topLeft() - QPoint(kGap, 0));
  }
  frame.moveTop(
      std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height())));
  frame.moveLeft(
      std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
  window->move(frame.topLeft());
}

}  // namespace

void ShowHelpWindow(const QString& title, const QString& text, QWidget* owner) {
  // One help window at a time; asking again brings it back.
  static QPointer<QWidget> window;
  if (!window) {
    window = CreateHelpWindow(title, text, owner);
    PlaceBeside(window, owner);
  }
  window->show();
  window->raise();
  // Qt tells screen readers of no tooltip-typed window that shows; the help, a notification, still
  // announces itself.
  if (window->windowType() == Qt::ToolTip) {
    QAccessibleEvent shown(window.data(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}
