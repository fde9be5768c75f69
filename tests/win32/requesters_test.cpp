// The system's save dialog and message boxes, answered from a helper thread as a user would.
#include "toolkit/services/requesters.h"

#include <string>

#include "tests/win32/dialog_answerer.h"
#include "tests/win32/native_fixture.h"
#include "tests/win32/temp_folder.h"

namespace kennwerk_test {
namespace {

// Must match the title that DialogAnswerer searches for in the tests below.
constexpr std::u16string_view kTitle = u"Save TXT File";

// Blocks until the dialog closes; returns the path the answerer typed, or empty when it is
// cancelled.
std::u16string AskForPath() {
  return tk::SaveFileRequester(NativeWindowTest::kWindow, kTitle, u"C:\\AccountInfos.txt ",
                               u"TXT FILE(*.txt)|*.txt");
}

std::wstring CurrentFolder() {
  // Zero-initialised, so a failed GetCurrentDirectoryW yields an empty string.
  wchar_t folder[MAX_PATH] = {};
  ::GetCurrentDirectoryW(MAX_PATH, folder);
  return folder;
}

// Notes a visible static control that shows an icon (Wine keeps an empty one in every box).
BOOL CALLBACK VisibleIconFinder(HWND child, LPARAM found) {
  // A class name longer than the buffer is cut short and then never equals "Static".
  wchar_t type[16] = {};
  ::GetClassNameW(child, type, 16);
  // All four must hold: a static control, of icon type, visible, and holding an icon handle.
  bool icon = std::wstring(type) == L"Static" &&
              (::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
              ::IsWindowVisible(child) && ::SendMessageW(child, STM_GETICON, 0, 0) != 0;
  // The flag is only ever set, never cleared, and returning TRUE keeps enumeration going over
  // every child.
  if (icon)
    *reinterpret_cast<bool*>(found) = true;
  return TRUE;
}

using Requesters = NativeWindowTest;

TEST_F(Requesters, SaveDialogReturnsTheTypedPathAsTypedAndLeavesTheCurrentFolder) {
  TempFolder folder;
  std::wstring before = CurrentFolder();
  // One name has an extension and one has none; the result must equal the typed path exactly, so
  // no extension may be appended.
  for (const wchar_t* name : {L"konto.txt", L"ohne-endung"}) {
    // Created before AskForPath, which blocks, so that the answerer is already waiting for the
    // dialog.
    DialogAnswerer answer = DialogAnswerer::TypePath(L"Save TXT File", folder.File(name));
    std::u16string chosen = AskForPath();
    ASSERT_TRUE(answer.Found());
    EXPECT_EQ(chosen, folder.File16(name));
  }
  // Both dialogs must leave the process's current folder as it was.
  EXPECT_EQ(CurrentFolder(), before);
}

TEST_F(Requesters, CancellingTheSaveDialogGivesAnEmptyPath) {
  DialogAnswerer answer = DialogAnswerer::Press(L"Save TXT File", IDCANCEL);
  EXPECT_EQ(AskForPath(), u"");
  EXPECT_TRUE(answer.Found());
}

TEST_F(Requesters, MessageBoxesAnswerWithTheButtonPressed) {
  struct Case {
    tk::MessageButtons buttons;
    int press;
    tk::MessageAnswer answer;
  };
  for (Case c : {Case{tk::MessageButtons::YesNo, IDYES, tk::MessageAnswer::Yes},
                 Case{tk::MessageButtons::YesNo, IDNO, tk::MessageAnswer::No},
                 Case{tk::MessageButtons::Ok, IDOK, tk::MessageAnswer::Ok}}) {
    DialogAnswerer answer = DialogAnswerer::Press(L"Achtung", c.press);
    EXPECT_EQ(tk::MessageRequester(kWindow, u"Achtung",
                                   u"AccountInfos.txt bereits vorhanden! Datei überschreiben?",
                                   c.buttons),
              c.answer);
    ASSERT_TRUE(answer.Found());
    // Checks that the message text reached the box unchanged, the umlaut included.
    EXPECT_NE(answer.Text().find(L"bereits vorhanden! Datei \u00fcberschreiben?"),
              std::wstring::npos);
  }
}

TEST_F(Requesters, MessageBoxIsOwnedByTheWindowAndHasNoIcon) {
  HWND owner = nullptr;
  bool hasIcon = false;
  // Polls for up to 1500 × 20 ms, about 30 s, and stops once an owner is read; if no box appears,
  // owner stays null and the test fails.
  std::jthread look([&] {
    for (int tries = 0; tries < 1500 && !owner; ++tries) {
      HWND box = ::FindWindowW(L"#32770", L"Info");
      if (box && ::IsWindowVisible(box)) {
        owner = ::GetWindow(box, GW_OWNER);
        ::EnumChildWindows(box, VisibleIconFinder, reinterpret_cast<LPARAM>(&hasIcon));
        ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      }
      ::Sleep(20);
    }
  });
  // Blocks until the thread's posted OK closes the box.
  tk::MessageRequester(kWindow, u"Info", u"Datei konnte nicht geschrieben werden!",
                       tk::MessageButtons::Ok);
  // Joined before owner and hasIcon are read, because the thread writes them.
  look.join();
  EXPECT_EQ(owner, WindowHwnd());
  EXPECT_FALSE(hasIcon);
}

}  // namespace
}  // namespace kennwerk_test
