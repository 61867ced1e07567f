#include "platform/qt/help_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kTextWidthInCharacters = 40;

QWidget* CreateHelpWindow(const QString& title, const QString& text, QWidget* owner) {
  auto* window = new QWidget(owner, Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  window->setWindowTitle(title);
  auto* layout = new QVBoxLayout(window);
  auto* label = new QLabel(text, window);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFixedWidth(label->fontMetrics().averageCharWidth() * kTextWidthInCharacters * 2);
  layout->addWidget(label);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QWidget::close);
  layout->addWidget(buttons);
  return window;
}

}  // namespace

void ShowHelpWindow(const QString& title, const QString& text, QWidget* owner) {
  // One help window at a time; asking again brings it back.
  static QPointer<QWidget> window;
  if (!window) {
    window = CreateHelpWindow(title, text, owner);
  }
  window->show();
  window->raise();
}
