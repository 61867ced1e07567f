// The help window of the widget set on Qt.

#include <QAccessible>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "platform/core/help_placement.h"
#include "platform/core/line_wrap.h"
#include "platform/qt/notification_accessible.h"
#include "platform/qt/qt_widget.h"

namespace {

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

// Escape closes the help once the user has given it the keyboard, as it closes a window of the
// desktop platform's help.
class HelpWindow final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QWidget::keyPressEvent(event);
  }
};

QWidget* CreateHelpWindow(const widgets::HelpContent& content, QWidget* owner) {
  const QString text = QString::fromStdString(content.text);
  auto* window = new HelpWindow(owner, HelpWindowType());
  ShowAsNotification(window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  window->setWindowTitle(QString::fromStdString(content.title));
  auto* layout = new QVBoxLayout(window);
  auto* label = new QLabel(window);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  const int width = label->fontMetrics().averageCharWidth() * kHelpTextWidthInCharacters * 2;
  label->setFixedWidth(width);
  label->setText(WrappedText(text, label->fontMetrics(), width));
  // Screen readers read the text as written: a line break inside a word would part it in two.
  label->setAccessibleName(text);
  layout->addWidget(label);
  auto* close = new QPushButton(QString::fromStdString(content.closeButton), window);
  QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
  layout->addWidget(close, 0, Qt::AlignRight);
  return window;
}

ScreenRect ScreenRectOf(const QRect& rect) {
  return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

void PlaceBeside(QWidget* window, const QWidget* owner) {
  window->adjustSize();
  if (!owner) {
    return;
  }
  const QRect frame = window->frameGeometry();
  const ScreenRect place =
      PlaceHelp(ScreenRectOf(owner->frameGeometry()), frame.width(), frame.height(),
                ScreenRectOf(owner->screen()->availableGeometry()));
  window->move(place.left, place.top);
}

}  // namespace

void widgets::ShowHelpWindow(Widget* ownerWindow, const HelpContent& content) {
  // One help window at a time; asking again brings it back.
  static QPointer<QWidget> window;
  QWidget* owner = QtWidget(ownerWindow);
  if (!window) {
    window = CreateHelpWindow(content, owner);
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
