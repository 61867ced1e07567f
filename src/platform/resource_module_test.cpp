/*
 * Checks LoadString against a small string table, comparing both the copied text and the returned
 * length for each id and buffer size.
 */
#include "platform/resource_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const StringResource kStrings[] = {
    {1, "OK"},
    {2, "テンポ"},  // three bytes a character
    {3, ""},
};
const ResourceModule kModule = {{}, {}, kStrings, {}};

TEST(LoadStringTest, CopiesWholeCharactersThatFitWithTheTerminator) {
  struct Case {
    UINT id;
    int bufferSize;
    std::string text;
  };
  // テンポ takes 9 bytes, so 10 is the smallest buffer that holds it whole; a size of 3 leaves 2 for
  // text, less than one character.
  const Case cases[] = {
      {1, 256, "OK"},
      {1, 3, "OK"},
      {1, 2, "O"},
      {2, 256, "テンポ"},
      {2, 10, "テンポ"},
      {2, 9, "テン"},  // the third character would leave no room for the terminator
      {2, 3, ""},
      {3, 256, ""},
      {99, 256, ""},  // no such string
  };
  AfxSetResourceModule(kModule);
  for (const Case& c : cases) {
    // Filled with x, so an empty result passes only if LoadString writes the terminator itself.
    std::vector<char> buffer(c.bufferSize, 'x');
    const int length = LoadString(c.id, buffer.data(), c.bufferSize);
    EXPECT_EQ(std::string(buffer.data()), c.text) << "string " << c.id << ", " << c.bufferSize;
    EXPECT_EQ(length, static_cast<int>(c.text.size()));
  }
}

}  // namespace
