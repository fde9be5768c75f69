// One whole session with the real program, driven from outside as a user would drive it: start
// Kennwerk.exe, generate, copy, save through the system's dialog, close with the close box. The
// program runs as its own process, so what this test sees (the clipboard, the file, the exit
// code) is what any other program would see.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/win32/dialog_answerer.h"
#include "tests/win32/running_kennwerk.h"
#include "tests/win32/temp_folder.h"
#include "toolkit/platform/win32/win32.h"

namespace kennwerk_test {
namespace {

std::string Utf8(const std::wstring& text) {
  std::string bytes(size_t(::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()),
                                                 nullptr, 0, nullptr, nullptr)),
                    '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(), int(bytes.size()),
                        nullptr, nullptr);
  return bytes;
}

std::string ReadBytes(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Scenario, GenerateCopySaveAndCloseWithTheRealProgram) {
  TempFolder folder;
  const std::wstring target = folder.File(L"konto.txt");
  Kennwerk kennwerk;
  ASSERT_TRUE(kennwerk.Started()) << "cannot start " << KENNWERK_EXE_W;
  ASSERT_NE(kennwerk.Window(), nullptr) << "no window shown";
  RECT outer{};
  ::GetWindowRect(kennwerk.Window(), &outer);
  EXPECT_EQ(outer.right - outer.left, 730);
  EXPECT_EQ(outer.bottom - outer.top, 615);
  // The buttons' own windows, found while nothing covers them.
  const HWND copyButton = kennwerk.At(kCopyButton);
  const HWND saveButton = kennwerk.At(kSaveButton);
  EXPECT_FALSE(Kennwerk::Usable(copyButton));

  kennwerk.Click(kGenerateButton);
  const std::wstring password = RevealedText(kennwerk.At(kPasswordField));
  EXPECT_TRUE(Kennwerk::Usable(copyButton));
  EXPECT_EQ(password.size(), 20u);

  kennwerk.Click(kCopyButton);
  ASSERT_TRUE(WaitUntil([&] { return ClipboardText() == password; })) << "nothing copied";
  EXPECT_TRUE(::IsClipboardFormatAvailable(
      ::RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing")));
  ASSERT_TRUE(Kennwerk::OverlayCameAndWent(saveButton));

  const std::wstring account = L"Bank \u00e4\u20ac";
  ::SendMessageW(kennwerk.At(kAccountField), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(account.c_str()));
  DialogAnswerer answer = DialogAnswerer::TypePath(L"Save TXT File", target);
  kennwerk.Click(kSaveButton);
  ASSERT_TRUE(answer.Found()) << "no save dialog";
  ASSERT_TRUE(WaitUntil([&] {
    return ::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
  })) << "no file saved";
  ASSERT_TRUE(Kennwerk::OverlayCameAndWent(saveButton));
  const std::string saved = ReadBytes(target);
  EXPECT_TRUE(saved.starts_with("\r\nKennwerk v1-03-2018\r\n")) << saved;
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 37);
  EXPECT_NE(saved.find(Utf8(password)), std::string::npos) << saved;
  EXPECT_NE(saved.find(Utf8(account)), std::string::npos) << saved;

  kennwerk.Click(kCloseBox);
  EXPECT_EQ(kennwerk.ExitCode(), 0);
}

}  // namespace
}  // namespace kennwerk_test
