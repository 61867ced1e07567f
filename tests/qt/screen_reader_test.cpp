// What a screen reader reads of the real main window on Qt, through the interfaces that Qt's
// bridge hands on to it: the boxes' texts as Orca asks for them, and the tempo spoken on the Beat
// button while the user taps.

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <string>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/framework/dialog.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "qt_window_of.h"
#include "res/resource.h"
#include "res/resources.h"

namespace {

// The name of the window's shown notification; empty for none.
std::string ShownNotification(QWidget* window) {
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
  for (int i = 0; i < frame->childCount(); ++i) {
    QAccessibleInterface* child = frame->child(i);
    if (child->role() == QAccessible::Notification && !child->state().invisible) {
      return child->text(QAccessible::Name).toStdString();
    }
  }
  return {};
}

std::string DescriptionOf(HWND control) {
  return QAccessible::queryAccessibleInterface(QtWidgetOf(control))
      ->text(QAccessible::Description)
      .toStdString();
}

class ScreenReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxSetResourceModule(KadenzoResources());
    m_app.m_pszAppName = "kadenzo";
  }

  // Runs the main window with step, then closes it.
  void WithMainWindow(const std::function<void(CDialog&)>& step) {
    CDialog window(IDD_TAPTEMPO_DIALOG);
    QTimer::singleShot(0, [&] {
      step(window);
      window.EndDialog(IDOK);
    });
    window.DoModal();
  }

  CWinApp m_app;
};

// Orca speaks a text in runs of one set of attributes: a run that covers nothing leaves the
// box's text unspoken.
TEST_F(ScreenReaderTest, ABoxsTextIsOneRunOfAttributes) {
  WithMainWindow([](CDialog& window) {
    for (int id : {IDC_TEMPO, IDC_TIME_SIGNATURE}) {
      SCOPED_TRACE(id);
      SetWindowText(window.GetDlgItem(id), "120");
      QWidget* widget = QtWidgetOf(window.GetDlgItem(id));
      QAccessibleInterface* box = QAccessible::queryAccessibleInterface(widget);
      if (box->role() == QAccessible::ComboBox) {
        box = box->child(1);
      }
      ASSERT_NE(box->textInterface(), nullptr);
      int start = -1;
      int end = -1;
      box->textInterface()->attributes(1, &start, &end);
      EXPECT_EQ(start, 0);
      EXPECT_EQ(end, 3);
      EXPECT_EQ(box->textInterface()->text(0, 3).toStdString(), "120");
    }
  });
}

TEST_F(ScreenReaderTest, TheFocusedBeatButtonSpeaksEachNewTempo) {
  WithMainWindow([](CDialog& window) {
    HWND beat = window.GetDlgItem(IDC_BEAT);
    HWND tempo = window.GetDlgItem(IDC_TEMPO);
    QWidget* frame = QtWidgetOf(beat)->window();
    QApplication::setActiveWindow(frame);
    QtWidgetOf(beat)->setFocus();

    SetWindowText(tempo, "120");
    EXPECT_EQ(DescriptionOf(beat), "120 BPM");
    EXPECT_EQ(ShownNotification(frame), "120 BPM");
    SetWindowText(tempo, "118");
    EXPECT_EQ(ShownNotification(frame), "118 BPM");

    // Off the button, the description follows the tempo but nothing is spoken.
    QtWidgetOf(window.GetDlgItem(IDC_RESET))->setFocus();
    SetWindowText(tempo, "96");
    EXPECT_EQ(DescriptionOf(beat), "96 BPM");
    EXPECT_EQ(ShownNotification(frame), "118 BPM");
  });
}

}  // namespace
