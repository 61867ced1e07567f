/*
 * Checks the resource tables against fixed values and against each other, without opening a
 * window. The dialog tests cover style bits, unique ids, accessible names and the parsed combo box
 * entries. The version test compares the numbers, the version strings and the About box's lines,
 * so a version change has to reach them all.
 */
#include "res/resources.h"

#include <array>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/dialog_init.h"
#include "res/about_dialog.h"
#include "res/main_dialog.h"
#include "res/resource.h"
#include "res/version.h"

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
  // The sum of the flags: 0x90000000 for popup and visible, 0x00CA0000 for caption, system menu
  // and minimise box, 0xC0 for modal frame and font.
  EXPECT_EQ(kMainDialog.style, 0x90CA00C0u);
  EXPECT_EQ(kMainDialog.exStyle, 0x00040000u);
}

TEST(MainDialogTest, ControlIdsAreUnique) {
  std::set<int> ids;
  for (const DialogItem& item : kMainDialog.items) {
    // IDC_STATIC is shared by labels and the group box, so it is left out. For other ids, insert
    // reports false on the second occurrence.
    if (item.id != IDC_STATIC) {
      EXPECT_TRUE(ids.insert(item.id).second) << "id " << item.id;
    }
  }
  EXPECT_EQ(kMainDialog.items.size(), 30u);
}

TEST(MainDialogTest, AccessibleTextsNameControlsOfTheTemplate) {
  std::set<int> ids;
  for (const DialogItem& item : kMainDialog.items) {
    ids.insert(item.id);
  }
  // The check goes one way: a control without an accessible text, such as a plain label, is no
  // error.
  for (const AccessibleText& text : kMainDialog.accessibility) {
    EXPECT_TRUE(ids.count(text.id)) << text.name;
  }
}

TEST(MainDialogTest, InitialisationListAddsTheFourSignaturesInOrder) {
  const auto records = ParseDialogInit(kMainDialogInit.records);
  // An assertion rather than an expectation, since the loop dereferences the result.
  ASSERT_TRUE(records.has_value());
  std::vector<std::string> texts;
  for (const DialogInitRecord& record : *records) {
    EXPECT_EQ(record.controlId, IDC_TIME_SIGNATURE);
    EXPECT_EQ(record.request, kDialogInitComboAddString);
    // The text is read up to its zero byte, so each record's data must include one.
    texts.emplace_back(reinterpret_cast<const char*>(record.data.data()));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"OFF", "2/x", "3/x", "4/x"}));
}

}  // namespace

namespace {

std::string Joined(const std::array<WORD, 4>& numbers, const char* separator, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += (i ? separator : "") + std::to_string(numbers[i]);
  }
  return text;
}

// Returns null for an unknown key, so a caller that builds a std::string from the result needs a
// key that exists.
const char* VersionValue(const char* key) {
  for (const VersionString& entry : kVersion.strings) {
    if (std::string(entry.key) == key) {
      return entry.value;
    }
  }
  return nullptr;
}

TEST(VersionTest, EveryPlaceShowsTheSameVersion) {
  EXPECT_EQ(Joined(kVersion.fileVersion, ".", 4), KADENZO_PROJECT_VERSION);
  EXPECT_EQ(kVersion.productVersion, kVersion.fileVersion);
  EXPECT_STREQ(VersionValue("FileVersion"), Joined(kVersion.fileVersion, ", ", 4).c_str());
  EXPECT_STREQ(VersionValue("ProductVersion"), Joined(kVersion.productVersion, ", ", 4).c_str());
  // Rebuilds the line from its parts, "Kadenzo", the word for version and "2.0", to catch an About
  // box left behind by a version change.
  const std::string aboutLine = std::string(VersionValue("ProductName")) + " バージョン " +
                                Joined(kVersion.productVersion, ".", 2);
  EXPECT_EQ(kAboutDialog.items[1].text, aboutLine);
  EXPECT_STREQ(kAboutDialog.items[2].text, VersionValue("LegalCopyright"));
}

}  // namespace
