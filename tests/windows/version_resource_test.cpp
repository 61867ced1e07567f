// The version block that Windows shows in a file's properties, as the program's file carries it:
// the fixed part, one language-neutral Unicode string block with its keys in their order, and
// the translation entry; its strings are those the About box reads from the program's own data.

#include <cstring>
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

// One node of the block as it is stored: its length, its value's length and type, its key, its
// value and its children, each starting on a 32-bit boundary.
struct Node {
  const BYTE* start;
  WORD length;
  WORD valueLength;
  std::wstring key;
  const BYTE* value;
  const BYTE* children;
};

const BYTE* Aligned(const BYTE* at, const BYTE* base) {
  return base + ((at - base + 3) & ~3);
}

Node NodeAt(const BYTE* start, const BYTE* base) {
  Node node{start, 0, 0, {}, nullptr, nullptr};
  std::memcpy(&node.length, start, sizeof(WORD));
  std::memcpy(&node.valueLength, start + 2, sizeof(WORD));
  WORD type = 0;
  std::memcpy(&type, start + 4, sizeof(WORD));
  const auto* key = reinterpret_cast<const wchar_t*>(start + 6);
  node.key = key;
  node.value = Aligned(start + 6 + (node.key.size() + 1) * sizeof(wchar_t), base);
  // A text value's length counts its characters, a binary one's its bytes.
  const std::size_t valueBytes = type == 1 ? node.valueLength * sizeof(wchar_t) : node.valueLength;
  node.children = Aligned(node.value + valueBytes, base);
  return node;
}

std::vector<Node> ChildrenOf(const Node& parent, const BYTE* base) {
  std::vector<Node> children;
  for (const BYTE* at = parent.children; at < parent.start + parent.length;) {
    const Node child = NodeAt(at, base);
    if (child.length == 0) {
      break;
    }
    children.push_back(child);
    at = Aligned(at + child.length, base);
  }
  return children;
}

const Node* Find(const std::vector<Node>& nodes, const std::wstring& key) {
  for (const Node& node : nodes) {
    if (node.key == key) {
      return &node;
    }
  }
  return nullptr;
}

class VersionResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_block = OwnVersionBlock();
    ASSERT_FALSE(m_block.empty()) << "the file has no version block";
    m_root = NodeAt(m_block.data(), m_block.data());
  }
  std::vector<BYTE> m_block;
  Node m_root{};
};

// The languages that the file holds a resource in, exactly as stored.
std::vector<LANGID> LanguagesOf(LPCWSTR type, LPCWSTR name) {
  std::vector<LANGID> languages;
  EnumResourceLanguagesW(
      nullptr, type, name,
      [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) -> BOOL {
        reinterpret_cast<std::vector<LANGID>*>(found)->push_back(language);
        return TRUE;
      },
      reinterpret_cast<LONG_PTR>(&languages));
  return languages;
}

TEST_F(VersionResourceTest, TheBlockIsOfEnglishUnitedStatesTheIconOfNoLanguage) {
  EXPECT_EQ(LanguagesOf(MAKEINTRESOURCEW(16), MAKEINTRESOURCEW(1)),
            std::vector<LANGID>{MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)});
  EXPECT_EQ(LanguagesOf(MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(128)),
            std::vector<LANGID>{MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)});
}

TEST_F(VersionResourceTest, FixedPartIsVersion2001OfAWin32Application) {
  ASSERT_EQ(m_root.key, L"VS_VERSION_INFO");
  ASSERT_EQ(m_root.valueLength, sizeof(VS_FIXEDFILEINFO));
  VS_FIXEDFILEINFO fixed{};
  std::memcpy(&fixed, m_root.value, sizeof(fixed));
  EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed.dwFileVersionMS, 0x00020000u);
  EXPECT_EQ(fixed.dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(fixed.dwProductVersionMS, 0x00020000u);
  EXPECT_EQ(fixed.dwProductVersionLS, 0x00000001u);
  EXPECT_EQ(fixed.dwFileFlagsMask, 0x3Fu);
  EXPECT_EQ(fixed.dwFileFlags, 0u);
  EXPECT_EQ(fixed.dwFileOS, 4u) << "VOS__WINDOWS32";
  EXPECT_EQ(fixed.dwFileType, 1u) << "VFT_APP";
  EXPECT_EQ(fixed.dwFileSubtype, 0u);
  EXPECT_EQ(fixed.dwFileDateMS, 0u);
  EXPECT_EQ(fixed.dwFileDateLS, 0u);
}

TEST_F(VersionResourceTest, OneNeutralUnicodeStringBlockWithItsKeysInOrder) {
  const std::vector<Node> parts = ChildrenOf(m_root, m_block.data());
  const Node* strings = Find(parts, L"StringFileInfo");
  ASSERT_NE(strings, nullptr);
  const std::vector<Node> tables = ChildrenOf(*strings, m_block.data());
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(Narrow(tables[0].key), "000004b0");

  const ProgramVersion version = ProgramVersionBlock();
  const auto own = [&version](const std::string& key) {
    for (const auto& [name, value] : version.strings) {
      if (name == key) {
        return value;
      }
    }
    return std::string("(not in the program's data)");
  };
  // The program's own wording where the block leaves it to the program.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Comments", ""},
      {"CompanyName", own("CompanyName")},
      {"FileDescription", "Kadenzo"},
      {"FileVersion", "2, 0, 0, 1"},
      {"InternalName", "Kadenzo"},
      {"LegalCopyright", own("LegalCopyright")},
      {"LegalTrademarks", "Kadenzo"},
      {"OriginalFilename", "Kadenzo.EXE"},
      {"PrivateBuild", ""},
      {"ProductName", "Kadenzo"},
      {"ProductVersion", "2, 0, 0, 1"},
      {"SpecialBuild", ""},
  };
  std::vector<std::pair<std::string, std::string>> stored;
  for (const Node& entry : ChildrenOf(tables[0], m_block.data())) {
    const std::wstring value(reinterpret_cast<const wchar_t*>(entry.value),
                             entry.valueLength ? entry.valueLength - 1 : 0);
    stored.emplace_back(Narrow(entry.key), Narrow(value.c_str()));
  }
  EXPECT_EQ(stored, expected);
  EXPECT_NE(own("LegalCopyright").find("2002"), std::string::npos);
}

TEST_F(VersionResourceTest, TheTranslationIsNeutralUnicode) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(m_block.data(), L"\\VarFileInfo\\Translation", &value, &length));
  ASSERT_EQ(length, 2 * sizeof(WORD));
  WORD translation[2] = {};
  std::memcpy(translation, value, sizeof(translation));
  EXPECT_EQ(translation[0], 0x0000) << "language";
  EXPECT_EQ(translation[1], 1200) << "code page";
}

}  // namespace
