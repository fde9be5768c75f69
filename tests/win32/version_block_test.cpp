// The product's version block as Windows reads it (version.dll): the numbers come from the
// project's version in CMake, the one place it is written, and the string table keeps its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/platform/win32/win32.h"
// After <windows.h>, which it needs.
#include <winver.h>

namespace kennwerk_test {
namespace {

class VersionBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    DWORD ignored = 0;
    DWORD size = ::GetFileVersionInfoSizeW(KENNWERK_EXE_W, &ignored);
    ASSERT_NE(size, 0u) << "no version block in the exe";
    block_.resize(size);
    ASSERT_TRUE(::GetFileVersionInfoW(KENNWERK_EXE_W, 0, size, block_.data()));
  }

  // The value under a path of the block, or null; its length in the value's own units.
  const void* Value(const std::wstring& path, UINT& length) {
    void* value = nullptr;
    length = 0;
    return ::VerQueryValueW(block_.data(), path.c_str(), &value, &length) ? value : nullptr;
  }

  std::vector<unsigned char> block_;
};

TEST_F(VersionBlock, NumbersAreTheProjectVersion) {
  UINT length = 0;
  auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Value(L"\\", length));
  ASSERT_NE(fixed, nullptr);
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const DWORD high = (KENNWERK_VERSION_MAJOR << 16) | KENNWERK_VERSION_MINOR;
  const DWORD low = KENNWERK_VERSION_PATCH << 16;
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);
  EXPECT_EQ(fixed->dwFileFlags, 0u);
  EXPECT_EQ(fixed->dwFileOS, 0u);
  EXPECT_EQ(fixed->dwFileType, 0u);
}

TEST_F(VersionBlock, OneLanguageNeutralUtf16Table) {
  UINT length = 0;
  auto* pairs = static_cast<const WORD*>(Value(L"\\VarFileInfo\\Translation", length));
  ASSERT_NE(pairs, nullptr);
  ASSERT_EQ(length, 2 * sizeof(WORD));
  EXPECT_EQ(pairs[0], 0x0000);
  EXPECT_EQ(pairs[1], 0x04B0);
}

TEST_F(VersionBlock, StringTableKeepsItsTexts) {
  struct Entry {
    const wchar_t* key;
    const wchar_t* text;
  };
  const Entry entries[] = {
      {L"ProductName", L"Kennwerk"},
      {L"OriginalFilename", L"Kennwerk"},
      {L"ProductVersion", L"v1-03-2018"},
      {L"FileVersion", L"1"},
      {L"FileDescription", L"gereriert starke Passw\u00f6rter"},
  };
  for (const Entry& entry : entries) {
    UINT length = 0;
    auto* text = static_cast<const wchar_t*>(
        Value(std::wstring(L"\\StringFileInfo\\000004B0\\") + entry.key, length));
    ASSERT_NE(text, nullptr) << "no " << testing::PrintToString(std::wstring(entry.key));
    EXPECT_EQ(std::wstring(text), entry.text);
  }
}

}  // namespace
}  // namespace kennwerk_test
