// A program whose main window cannot be made tells the user so and ends with a status that is
// not 0, instead of ending as if it had run; on the null widget set, with a template the
// resources do not hold.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/resource_module.h"
#include "platform/framework/dialog.h"
#include "platform/framework/win_app.h"
#include "platform/null/null_widgets.h"

namespace {

constexpr UINT kMissingTemplate = 900;

// Opens a dialog of a template the resources do not hold, as its main window or not.
class NoWindowApp : public CWinApp {
 public:
  explicit NoWindowApp(bool asMainWindow) : m_asMainWindow(asMainWindow) {}

  BOOL InitInstance() override {
    CDialog dialog(kMissingTemplate);
    if (m_asMainWindow) {
      m_pMainWnd = &dialog;
    }
    result = dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
  }

  INT_PTR result = 0;

 private:
  bool m_asMainWindow;
};

TEST(StartFailureTest, AWindowThatCannotBeMadeIsToldAndOnlyTheMainOneEndsWithAStatus) {
  static const ResourceModule module = {.platformTexts = {.windowNotCreated = "No window"}};
  AfxSetResourceModule(module);
  const struct {
    bool asMainWindow;
    int status;
  } cases[] = {{true, 1}, {false, 0}};
  std::size_t told = null_widgets::ReportedFailures().size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asMainWindow ? "main window" : "another window");
    NoWindowApp app(c.asMainWindow);
    char name[] = "kadenzo";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(AfxWinMain(1, argv), c.status);
    EXPECT_EQ(app.result, -1);
    ASSERT_EQ(null_widgets::ReportedFailures().size(), told + 1);
    EXPECT_EQ(null_widgets::ReportedFailures().back(), "No window");
    told = null_widgets::ReportedFailures().size();
  }
}

}  // namespace
