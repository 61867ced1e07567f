// The help window shows the program's own help text in lines that fit the window and that break
// where Japanese text may break, read back as the label lays it out in its own font.

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "res/strings.h"

namespace {

const QString kTitle = QStringLiteral("Kadenzo のヘルプ");

QLabel* ShownHelpLabel() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == kTitle) {
      return window->findChild<QLabel*>();
    }
  }
  return nullptr;
}

// The lines as the label draws its plain text: its own breaks, and its word wrap when it has one.
QStringList ShownLines(const QLabel& label) {
  QTextDocument document;
  document.setDocumentMargin(0);
  document.setDefaultFont(label.font());
  QTextOption option;
  option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
  document.setDefaultTextOption(option);
  document.setPlainText(label.text());
  document.setTextWidth(label.contentsRect().width());
  document.size();  // lays the text out
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines << block.text().mid(line.textStart(), line.textLength()).trimmed();
    }
  }
  return lines;
}

QString WithoutSpaces(QString text) {
  return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
}

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend::ShowHelp(nullptr, kTitle.toStdString(), kHelpText);
    m_label = ShownHelpLabel();
    ASSERT_NE(m_label, nullptr);
    m_lines = ShownLines(*m_label);
  }

  // The window goes before the application: left open, it would outlive the fonts it holds.
  void TearDown() override {
    if (m_label) {
      m_label->window()->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  QLabel* m_label = nullptr;
  QStringList m_lines;
};

TEST_F(HelpWindowTest, NoLineEndsInANumberWhoseCounterStartsTheNext) {
  // The counters that the help text puts after its numbers.
  const QStringList counters = {QStringLiteral("回"), QStringLiteral("拍")};
  for (int i = 1; i < m_lines.size(); ++i) {
    const QString& before = m_lines[i - 1];
    SCOPED_TRACE((before + QStringLiteral(" / ") + m_lines[i]).toStdString());
    const bool endsInDigit = !before.isEmpty() && before.back().isDigit();
    for (const QString& counter : counters) {
      EXPECT_FALSE(endsInDigit && m_lines[i].startsWith(counter));
    }
  }
}

TEST_F(HelpWindowTest, EveryLineFitsTheWindowAndTheWholeTextIsShown) {
  const QFontMetrics metrics(m_label->font());
  for (const QString& line : m_lines) {
    SCOPED_TRACE(line.toStdString());
    EXPECT_LE(metrics.horizontalAdvance(line), m_label->contentsRect().width());
  }
  EXPECT_EQ(WithoutSpaces(m_lines.join(QString())).toStdString(),
            WithoutSpaces(QString::fromUtf8(kHelpText)).toStdString());
}

TEST_F(HelpWindowTest, ScreenReadersHearTheTextWithoutTheLineBreaks) {
  // A break inside a word (入 / 力) would be read as two words.
  const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_label);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), kHelpText);
}

TEST_F(HelpWindowTest, EscapeClosesItWhenItHasTheKeyboard) {
  QWidget* window = m_label->window();
  window->activateWindow();
  m_label->setFocus();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(m_label, &escape);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
