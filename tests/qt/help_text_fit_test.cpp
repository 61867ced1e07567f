// The help's text in the fonts Qt draws it with: the box the dialog manager sized for its lines
// holds them whole, Japanese lines drawn in a taller font than the dialog font among them.

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "res/strings.h"

namespace {

QLabel* ShownHelpText() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) {
      continue;
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->accessibleName() == QString::fromUtf8(kHelpText)) {
        return label;
      }
    }
  }
  return nullptr;
}

TEST(HelpTextFitTest, TheTextBoxHoldsEveryLineWhole) {
  backend::ShowHelp(nullptr, "Kadenzo のヘルプ", kHelpText);
  QLabel* text = ShownHelpText();
  ASSERT_NE(text, nullptr);
  const QSize needed = text->sizeHint();
  EXPECT_LE(needed.width(), text->width());
  EXPECT_LE(needed.height(), text->height());
  // The help goes before the application, whose fonts it holds.
  backend::Finish();
}

}  // namespace
