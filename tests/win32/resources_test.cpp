// What is inside Kennwerk.exe, read back through Win32 as the shell and the loader read it: the
// icon group, the manifest and the version block. And the six fonts as GDI made them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_fonts.h"
#include "toolkit/core/toolkit.h"
#include "toolkit/draw/fonts.h"
#include "toolkit/platform/win32/win32.h"

namespace kennwerk_test {
namespace {

// The exe loaded as data only: its resources, none of its code.
class ProgramFile {
 public:
  // Both flags map the file for its resources alone, so none of its code runs; module_ is null on
  // failure, which Loaded reports.
  ProgramFile()
      : module_(::LoadLibraryExW(KENNWERK_EXE_W, nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~ProgramFile() {
    if (module_)
      ::FreeLibrary(module_);
  }
  // Not copyable, so the module is freed exactly once.
  ProgramFile(const ProgramFile&) = delete;
  ProgramFile& operator=(const ProgramFile&) = delete;

  bool Loaded() const { return module_ != nullptr; }
  // Find, load and lock run in turn, each only if the previous step succeeded; the view points
  // into the mapped module, stays valid only while this object lives, and is empty if any step
  // fails.
  std::string_view Resource(const wchar_t* type, int number) const {
    HRSRC found = ::FindResourceW(module_, MAKEINTRESOURCEW(number), type);
    HGLOBAL data = found ? ::LoadResource(module_, found) : nullptr;
    const void* bytes = data ? ::LockResource(data) : nullptr;
    return bytes
               ? std::string_view(static_cast<const char*>(bytes), ::SizeofResource(module_, found))
               : std::string_view();
  }

 private:
  HMODULE module_;
};

#pragma pack(push, 2)
// Packing at 2 makes the header 6 bytes and each entry 14, as the group resource stores them;
// natural alignment would pad entries to 16 and misread every entry after the first.
struct IconGroupHeader {
  WORD reserved, type, count;
};
struct IconGroupEntry {
  BYTE width, height, colors, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  // The number of the RT_ICON resource holding this image.
  WORD id;
};
#pragma pack(pop)

TEST(ProgramResources, IconGroupOneHoldsSixSizes) {
  ProgramFile exe;
  ASSERT_TRUE(exe.Loaded()) << KENNWERK_EXE_W;
  std::string_view group = exe.Resource(RT_GROUP_ICON, 1);
  ASSERT_GE(group.size(), sizeof(IconGroupHeader));
  const auto* header = reinterpret_cast<const IconGroupHeader*>(group.data());
  EXPECT_EQ(header->type, 1);
  ASSERT_EQ(header->count, 6);
  // Checks that all six entries fit in the resource before they are read.
  ASSERT_GE(group.size(), sizeof(IconGroupHeader) + 6 * sizeof(IconGroupEntry));
  const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 1);
  std::vector<int> sizes;
  for (int i = 0; i < 6; ++i) {
    // A byte cannot hold 256, so a width of 0 is counted as 256.
    sizes.push_back(entries[i].width == 0 ? 256 : entries[i].width);
    EXPECT_EQ(entries[i].bitCount, 32) << "image " << i;
    // Each entry must point at an RT_ICON resource that exists and is not empty.
    EXPECT_FALSE(exe.Resource(RT_ICON, entries[i].id).empty()) << "image " << i;
  }
  // Sorted so the group's order does not matter; a duplicate size would still make the comparison
  // fail.
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 64, 128, 256}));
}

TEST(ProgramResources, ManifestAsksForCommonControlsSix) {
  ProgramFile exe;
  ASSERT_TRUE(exe.Loaded()) << KENNWERK_EXE_W;
  // A missing manifest gives an empty string, and the find below then stops the test.
  const std::string manifest(exe.Resource(RT_MANIFEST, 1));
  const std::size_t dependency = manifest.find("name=\"Microsoft.Windows.Common-Controls\"");
  ASSERT_NE(dependency, std::string::npos) << manifest;
  const std::size_t end = manifest.find("/>", dependency);
  const std::size_t start = manifest.rfind('<', dependency);
  // The text from the '<' before the name up to the "/>" after it is that one element, so version
  // and token are checked on the same identity rather than anywhere in the manifest.
  const std::string identity = manifest.substr(start, end - start);
  EXPECT_NE(identity.find("version=\"6.0.0.0\""), std::string::npos) << identity;
  EXPECT_NE(identity.find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos) << identity;
  // Neither key may appear anywhere in the manifest.
  EXPECT_EQ(manifest.find("dpiAware"), std::string::npos);
  EXPECT_EQ(manifest.find("requestedExecutionLevel"), std::string::npos);
}

TEST(ProgramResources, VersionBlockReadsBackThroughTheVersionApi) {
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(KENNWERK_EXE_W, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<std::uint8_t> block(size);
  ASSERT_TRUE(::GetFileVersionInfoW(KENNWERK_EXE_W, 0, size, block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The root path yields a pointer into block, valid only while block lives.
  ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileFlags, 0u);

  WORD* translation = nullptr;
  ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
  // Four bytes are the first pair of words, and together they form the "000004B0" part of the
  // string path below.
  ASSERT_GE(length, 4u);
  EXPECT_EQ(translation[0], 0x0000);
  EXPECT_EQ(translation[1], 0x04B0);

  const struct {
    const wchar_t* key;
    std::wstring_view value;
  } strings[] = {
      {L"ProductName", L"Kennwerk"},
      {L"OriginalFilename", L"Kennwerk"},
      {L"ProductVersion", L"v1-03-2018"},
      {L"FileVersion", L"1"},
      {L"FileDescription", L"gereriert starke Passw\u00f6rter"},
  };
  for (const auto& s : strings) {
    std::wstring path = std::wstring(L"\\StringFileInfo\\000004B0\\") + s.key;
    wchar_t* value = nullptr;
    // The && stops before value is dereferenced if the query fails; the key is narrowed character
    // by character for the message, which suits ASCII keys only.
    EXPECT_TRUE(
        ::VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) &&
        value && std::wstring_view(value) == s.value)
        << std::string(s.key, s.key + std::wcslen(s.key));
  }
}

// Each font as GDI holds it: the face exactly as named, the character height for the display's
// vertical DPI, normal weight and proof quality.
TEST(ProgramFonts, SixFontsAreMadeAsNamedForTheDisplaysDpi) {
  tk::InitToolkit();
  app::LoadProgramFonts();
  HDC screen = ::GetDC(nullptr);
  // LOGPIXELSY is the vertical DPI that the font heights are checked against.
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  for (const app::ProgramFont& font : app::kProgramFonts) {
    SCOPED_TRACE(font.number.value);
    LOGFONTW made{};
    HFONT handle = reinterpret_cast<HFONT>(tk::FontHandleOf(font.number));
    // GetObjectW returns the bytes it wrote, so anything short of a full LOGFONTW fails.
    ASSERT_EQ(::GetObjectW(handle, sizeof(made), &made), int(sizeof(made)));
    // Compared exactly, letter case included.
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(made.lfFaceName)), font.face);
    // A negative height asks for character height rather than cell height; for example 12 points
    // at 96 DPI gives -MulDiv(12, 96, 72) = -16.
    EXPECT_EQ(made.lfHeight, -::MulDiv(font.points, dpi, 72));
    // A width of 0 lets GDI choose the width to match the height.
    EXPECT_EQ(made.lfWidth, 0);
    EXPECT_EQ(made.lfWeight, FW_NORMAL);
    EXPECT_FALSE(made.lfItalic || made.lfUnderline || made.lfStrikeOut);
    EXPECT_EQ(made.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(made.lfQuality, PROOF_QUALITY);
  }
  tk::ShutdownToolkit();
}

}  // namespace
}  // namespace kennwerk_test
