// On Windows a program whose window cannot be made says so in a message box, with what the system
// said of the cause, and ends with a status that is not 0: with a template the resources do not
// hold, and with a window the system refuses to make (its owner is no window).

#include <string>

#include <gtest/gtest.h>

#include "start_failure_program.h"

namespace {

TEST(StartFailureTest, TheUserIsToldInAMessageBoxAndTheStatusIsNot0) {
  const struct {
    const char* what;
    bool missingTemplate;
    const char* reason;
  } cases[] = {
      {"a template the resources do not hold", true, ""},
      {"an owner that is no window", false, "1400"},  // ERROR_INVALID_WINDOW_HANDLE
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const StartFailureRun run = RunProgramWhoseWindowFails(c.missingTemplate);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.caption, "Kadenzo");
    EXPECT_EQ(run.text.rfind("ウィンドウを作成できませんでした。", 0), 0u) << run.text;
    EXPECT_NE(run.text.find(c.reason), std::string::npos) << run.text;
  }
}

}  // namespace
