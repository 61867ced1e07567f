// The version block that Windows shows in a file's properties is the program's own: the build
// generates it from the block the About box reads, number for number and string for string.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win32/system_headers.h"
#include "platform/win32/utf16.h"
#include "program_version.h"

namespace {

// This test's own file carries the generated block, as the program's does.
std::vector<BYTE> OwnVersionBlock() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::vector<BYTE> block(GetFileVersionInfoSizeW(path, nullptr));
  if (block.empty() ||
      !GetFileVersionInfoW(path, 0, static_cast<DWORD>(block.size()), block.data())) {
    block.clear();
  }
  return block;
}

std::string StringOf(std::vector<BYTE>& block, const char* key) {
  const std::wstring path = L"\\StringFileInfo\\041104B0\\" + Widen(key);
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || !value) {
    return "(missing)";
  }
  return Narrow(static_cast<const wchar_t*>(value));
}

TEST(VersionResourceTest, NumbersAreTheProgramsOwn) {
  std::vector<BYTE> block = OwnVersionBlock();
  ASSERT_FALSE(block.empty()) << "the file has no version block";
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  const ProgramVersion version = ProgramVersionBlock();
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(version.file[1], version.file[0]));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(version.file[3], version.file[2]));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(version.product[1], version.product[0]));
  EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(version.product[3], version.product[2]));
}

TEST(VersionResourceTest, EveryStringIsTheProgramsOwn) {
  std::vector<BYTE> block = OwnVersionBlock();
  ASSERT_FALSE(block.empty()) << "the file has no version block";
  const ProgramVersion version = ProgramVersionBlock();
  ASSERT_FALSE(version.strings.empty());
  for (const auto& [key, value] : version.strings) {
    // An empty string is stored as none at all; the system reads both back as empty.
    const std::string found = StringOf(block, key.c_str());
    EXPECT_EQ(found == "(missing)" && value.empty() ? "" : found, value) << key;
  }
}

}  // namespace
