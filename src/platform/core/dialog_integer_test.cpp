#include "platform/core/dialog_integer.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr std::optional<std::int32_t> kRefused = std::nullopt;

TEST(DialogIntegerTest, ReadsTextByTheReadBackRule) {
  struct Case {
    std::string text;
    std::optional<std::int32_t> value;
  };
  const std::string thirtyOneDigits(31, '9');
  const Case cases[] = {
      {"120", 120},
      {"  120  ", 120},
      {"\t120\t", 120},
      {"+120", 120},
      {"-120", -120},
      {" -7 ", -7},
      {"007", 7},
      {"0", 0},
      {"000", 0},
      {" 0 ", 0},
      {"-0", kRefused},
      {"+0", kRefused},
      {"-00", kRefused},
      {"", kRefused},
      {"   ", kRefused},
      {"+", kRefused},
      {"-", kRefused},
      {"120a", kRefused},
      {"a120", kRefused},
      {"12 0", kRefused},
      {"1.5", kRefused},
      {"- 5", kRefused},
      {"++5", kRefused},
      {"\n5", kRefused},
      {"\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x90", kRefused},  // full-width 120
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"99999999999999999999", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {"-99999999999999999999", -2147483647 - 1},
      {thirtyOneDigits + "x", 2147483647},     // the letter lies beyond the 31 characters
      {std::string(30, '9') + "x", kRefused},  // ...and here it is the 31st
      {std::string(30, ' ') + "5x", 5},        // blanks count toward the 31 as well
      {std::string(31, ' ') + "5", kRefused},  // the digit lies beyond them
      {std::string(30, '1') + "\xEF\xBC\x91", kRefused},  // a full-width digit as the 31st
      {std::string(31, '1') + "\xEF\xBC\x91", 2147483647},
      {"5\xFF", kRefused},  // invalid UTF-8 is refused like any other character
      {std::string(31, '4') + "\xFF\xFE", 2147483647},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDialogInteger(c.text), c.value) << '"' << c.text << '"';
  }
}

}  // namespace
