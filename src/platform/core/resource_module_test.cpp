/*
 * Loads strings from a small table into buffers of chosen sizes and checks that LoadString cuts
 * only between whole characters and returns the length in bytes, without the terminator.
 */
#include "platform/core/resource_module.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const StringResource kStrings[] = {
    {1, "OK"},
    {2, "テンポ"},  // three bytes a character
    {3, ""},
};
const ResourceModule kModule = {.strings = kStrings};

TEST(LoadStringTest, CopiesWholeCharactersThatFitWithTheTerminator) {
  struct Case {
    const char* name;
    UINT id;
    int bufferSize;
    std::string text;
  };
  // The multibyte text is nine bytes: a buffer of 9 leaves 8 for text, so two characters fit, and
  // one of 3 leaves 2, less than one character.
  const Case cases[] = {
      {"a short string", 1, 256, "OK"},
      {"exactly filling the buffer", 1, 3, "OK"},
      {"cut to fit", 1, 2, "O"},
      {"multibyte characters", 2, 256, "テンポ"},
      {"multibyte, exactly filling", 2, 10, "テンポ"},
      {"a character that would leave no room for the terminator", 2, 9, "テン"},
      {"no whole character fits", 2, 3, ""},
      {"an empty string", 3, 256, ""},
      {"no such string", 99, 256, ""},
  };
  AfxSetResourceModule(kModule);
  for (const Case& c : cases) {
    // With a non-zero fill, the empty results pass only if LoadString writes the terminator
    // itself.
    std::vector<char> buffer(c.bufferSize, 'x');
    const int length = LoadString(c.id, buffer.data(), c.bufferSize);
    EXPECT_EQ(std::string(buffer.data()), c.text) << c.name;
    EXPECT_EQ(length, static_cast<int>(c.text.size())) << c.name;
  }
}

}  // namespace
