#include "res/resources.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialog_init.h"
#include "res/main_dialog.h"
#include "res/resource.h"

namespace {

TEST(MainDialogTest, StylesAreTheTemplateValues) {
  struct Case {
    int index;
    DWORD style;
  };
  // One row of each kind, against the values the template is written down with.
  const Case cases[] = {
      {0, 0x50020000},   // label
      {1, 0x50810880},   // read-only edit box
      {10, 0x50010000},  // push button
      {11, 0x50010001},  // default push button
      {12, 0x50800000},  // progress bar
      {14, 0x50000007},  // group box
      {15, 0x50000009},  // lamp
      {21, 0x50210002},  // combo box
      {23, 0x40010000},  // hidden push button
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kMainDialog.items[c.index].style, c.style) << "item " << c.index;
  }
  EXPECT_EQ(kMainDialog.style, 0x90CA00C0u);
  EXPECT_EQ(kMainDialog.exStyle, 0x00040000u);
}

TEST(MainDialogTest, ControlIdsAreUnique) {
  std::set<int> ids;
  for (const DialogItem& item : kMainDialog.items) {
    if (item.id != IDC_STATIC) {
      EXPECT_TRUE(ids.insert(item.id).second) << "id " << item.id;
    }
  }
  EXPECT_EQ(kMainDialog.items.size(), 30u);
}

TEST(MainDialogTest, InitialisationListAddsTheFourSignaturesInOrder) {
  const auto records = ParseDialogInit(kMainDialogInit.records);
  ASSERT_TRUE(records.has_value());
  std::vector<std::string> texts;
  for (const DialogInitRecord& record : *records) {
    EXPECT_EQ(record.controlId, IDC_TIME_SIGNATURE);
    EXPECT_EQ(record.request, kDialogInitComboAddString);
    texts.emplace_back(reinterpret_cast<const char*>(record.data.data()));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"OFF", "2/x", "3/x", "4/x"}));
}

}  // namespace
