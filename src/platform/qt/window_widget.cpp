#include "platform/qt/window_widget.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/qt_widget.h"
#include "platform/qt/window_role.h"

namespace {

Qt::WindowFlags FlagsOf(widgets::WindowFrame frame) {
  Qt::WindowFlags flags = WindowTypeOf(frame.role) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (frame.closeBox) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  }
  if (frame.minimiseBox) {
    flags |= Qt::WindowMinimizeButtonHint;
  }
  return flags;
}

void Report(QWidget* window, void (*report)(widgets::Widget*)) {
  if (widgets::Widget* record = RecordHolding(window)) {
    report(record);
  }
}

}  // namespace

WindowWidget::WindowWidget(const QString& title, widgets::WindowFrame frame, QWidget* owner)
    : QDialog(owner), m_client(new QWidget(this)), m_role(frame.role) {
  GiveRole(this, frame.role);
  setWindowFlags(FlagsOf(frame));
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(m_client);
}

// The window menu's button and the menu bar side by side in one strip. As the bar's corner
// widget the button would be out of screen readers' reach: they see only the bar's entries.
void WindowWidget::SetMenuBar(QMenuBar* bar, QToolButton* windowMenuButton) {
  m_menuBar = bar;
  m_windowMenuButton = windowMenuButton;
  if (!windowMenuButton) {
    layout()->setMenuBar(bar);
    // Screen readers meet the children in their order: the menu bar comes first, as it shows.
    bar->lower();
    return;
  }
  auto* strip = new QWidget(this);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  windowMenuButton->setParent(strip);
  row->addWidget(windowMenuButton);
  bar->setParent(strip);
  row->addWidget(bar, 1);
  layout()->setMenuBar(strip);
  strip->lower();
}

void WindowWidget::reject() {
  Report(this, &dialog_manager::CloseAsked);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The window closes only if the close command's handling ends the dialog.
  event->ignore();
  Report(this, &dialog_manager::CloseAsked);
}

// The window paints through its routing, which may draw the minimised window's icon itself.
void WindowWidget::paintEvent(QPaintEvent* /*event*/) {
  Report(this, &dialog_manager::PaintAsked);
}

bool WindowWidget::focusNextPrevChild(bool /*next*/) {
  return false;
}
