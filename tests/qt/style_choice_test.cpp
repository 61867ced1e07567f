// The program's look follows the user's choice of style, which Qt applies before the program
// prepares its windows.

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include "platform/backend.h"

namespace {

TEST(StyleChoiceTest, PreparingTheWindowsKeepsTheStyleChosen) {
  for (const char* chosen : {"Windows", "Fusion"}) {
    QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(chosen)));
    backend::Prepare(PlatformTexts{});
    EXPECT_EQ(QApplication::style()->name().toStdString(),
              QString::fromLatin1(chosen).toLower().toStdString());
  }
}

}  // namespace
