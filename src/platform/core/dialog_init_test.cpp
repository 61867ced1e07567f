/*
 * Feeds the parser hand-written byte lists and compares its records as short strings, covering
 * complete lists and ones cut off at different points.
 */
#include "platform/core/dialog_init.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// "id/request/data" for each record, or nothing when the list is refused.
std::optional<std::vector<std::string>> Describe(const Bytes& bytes) {
  // The records view into bytes, so their data is copied into strings here while the caller's list
  // is alive.
  const auto records = ParseDialogInit(bytes);
  // A refused list stays distinct from a valid one without records, which gives an empty vector.
  if (!records) {
    return std::nullopt;
  }
  std::vector<std::string> described;
  for (const DialogInitRecord& record : *records) {
    described.push_back(std::to_string(record.controlId) + "/" + std::to_string(record.request) +
                        "/" + std::string(record.data.begin(), record.data.end()));
  }
  return described;
}

TEST(DialogInitTest, ReadsRecordsAndRefusesWhatRunsPastTheEnd) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::optional<std::vector<std::string>> records;
  };
  // Fields are little-endian: 0x00, 0x04 is 0x0400, or 1024, and 0x03, 0x04 is 0x0403, or 1027. In
  // "data cut short" the header claims four bytes but three remain, so the zeros meant as a
  // terminator cannot complete the record.
  const Case cases[] = {
      {"two records",
       {0x00, 0x04, 0x03, 0x04, 2, 0, 0, 0, 'a', 'b',  //
        0x01, 0x00, 0x05, 0x00, 1, 0, 0, 0, 'c',       //
        0x00, 0x00},
       std::vector<std::string>{"1024/1027/ab", "1/5/c"}},
      {"only the terminator", {0x00, 0x00}, std::vector<std::string>{}},
      {"bytes after the terminator are not read", {0x00, 0x00, 0xFF}, std::vector<std::string>{}},
      {"empty data",
       {0x07, 0x00, 0x01, 0x00, 0, 0, 0, 0, 0x00, 0x00},
       std::vector<std::string>{"7/1/"}},
      {"no bytes", {}, std::nullopt},
      {"no terminator", {0x07, 0x00, 0x01, 0x00, 1, 0, 0, 0, 'x'}, std::nullopt},
      {"half a terminator", {0x00}, std::nullopt},
      {"header cut short", {0x07, 0x00, 0x01, 0x00, 1, 0}, std::nullopt},
      {"data cut short", {0x07, 0x00, 0x01, 0x00, 4, 0, 0, 0, 'x', 0x00, 0x00}, std::nullopt},
      {"length near 2^32",
       {0x07, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00},
       std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(c.bytes), c.records) << c.name;
  }
}

}  // namespace
