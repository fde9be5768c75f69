// The real program's window as the system sees it, for what the headless tests can only state:
// a close request by WM_CLOSE and by Alt+F4, the title-strip drag, Tab and Shift+Tab, Enter in the
// length field, every key after a copy or save confirmation, a Ctrl+C copy out of the password
// field as other programs see it, the focus given back when the window is activated again, and the
// colours on the screen. Input is the system's
// own (SendInput), so it takes the road a user's input takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/dialog_answerer.h"
#include "tests/win32/running_kennwerk.h"
#include "tests/win32/system_input.h"
#include "tests/win32/temp_folder.h"

namespace kennwerk_test {
namespace {

POINT OnScreen(HWND window, tk::Point client) {
  POINT point = ToPoint(client);
  ::ClientToScreen(window, &point);
  return point;
}

void MouseTo(POINT screen) {
  ::SetCursorPos(screen.x, screen.y);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = screen.x * 65536 / ::GetSystemMetrics(SM_CXSCREEN);
  input.mi.dy = screen.y * 65536 / ::GetSystemMetrics(SM_CYSCREEN);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  Send(input);
}

void LeftButton(bool down) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  Send(input);
}

void PressTab(bool shift) {
  if (shift) {
    Chord({VK_SHIFT}, VK_TAB);
  } else {
    Chord({}, VK_TAB);
  }
}

POINT TopLeft(HWND window) {
  RECT outer{};
  ::GetWindowRect(window, &outer);
  return {outer.left, outer.top};
}

// A started program whose window is in front, so that the system's input goes to it.
class ProductWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kennwerk_.Started()) << "cannot start " << KENNWERK_EXE_W;
    ASSERT_NE(kennwerk_.Window(), nullptr) << "no window shown";
    ::SetForegroundWindow(kennwerk_.Window());
    ASSERT_TRUE(WaitUntil([this] { return ::GetForegroundWindow() == kennwerk_.Window(); }));
  }

  void ClickWithTheSystem(tk::Point where) {
    MouseTo(OnScreen(kennwerk_.Window(), where));
    LeftButton(true);
    LeftButton(false);
  }

  bool FocusOn(tk::Point control) {
    return WaitUntil([&] { return kennwerk_.Focused() == kennwerk_.At(control); });
  }

  Kennwerk kennwerk_;
};

TEST_F(ProductWindowTest, CloseRequestEndsTheProgramWithExitCodeZero) {
  ::PostMessageW(kennwerk_.Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(kennwerk_.ExitCode(), 0);
}

// Alt+F4 goes the system's way: WM_SYSCOMMAND, then the close request.
TEST_F(ProductWindowTest, AltF4EndsTheProgramWithExitCodeZero) {
  ClickWithTheSystem(kUsageField);
  ASSERT_TRUE(FocusOn(kUsageField));
  Chord({VK_MENU}, VK_F4);
  EXPECT_EQ(kennwerk_.ExitCode(), 0);
}

TEST_F(ProductWindowTest, CloseRequestWhileTheOverlayIsUpEndsTheProgramToo) {
  const HWND copyButton = kennwerk_.At(kCopyButton);
  kennwerk_.Click(kGenerateButton);
  ASSERT_TRUE(WaitUntil([&] { return Kennwerk::Usable(copyButton); }));
  kennwerk_.Click(kCopyButton);
  ASSERT_TRUE(WaitUntil([&] { return !::IsWindowVisible(copyButton); })) << "no overlay";
  ::PostMessageW(kennwerk_.Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(kennwerk_.ExitCode(), 0);
}

// A drag that starts on the white panel, then one that starts on the title text: only the second
// moves the window. The strip test reads where the pointer is when the program handles the press,
// so each press must be handled before the pointer moves on: a Tab typed after the first drag
// shows, by the focus it moves, that the drag before it was handled (input is handled in order),
// and the second waits for the system's move loop.
TEST_F(ProductWindowTest, TitleStripDragsTheWindowAndThePanelDoesNot) {
  const HWND window = kennwerk_.Window();
  ClickWithTheSystem(kLengthField);
  ASSERT_TRUE(FocusOn(kLengthField));
  const POINT before = TopLeft(window);
  const POINT panel = OnScreen(window, kClientPanelEmpty);
  MouseTo(panel);
  LeftButton(true);
  MouseTo({panel.x + 30, panel.y});
  LeftButton(false);
  PressTab(false);
  ASSERT_TRUE(FocusOn(kPasswordField));
  EXPECT_EQ(TopLeft(window).x, before.x);

  const POINT title = OnScreen(window, kTitleText);
  MouseTo(title);
  LeftButton(true);
  ASSERT_TRUE(WaitUntil([this] { return kennwerk_.Moving(); })) << "no move loop";
  for (int step = 1; step <= 4; ++step)
    MouseTo({title.x + 10 * step, title.y + 5 * step});
  LeftButton(false);
  EXPECT_TRUE(WaitUntil([&] {
    const POINT now = TopLeft(window);
    return now.x == before.x + 40 && now.y == before.y + 20;
  })) << "moved by "
      << TopLeft(window).x - before.x << ", " << TopLeft(window).y - before.y;
}

TEST_F(ProductWindowTest, TabAndShiftTabGoThroughTheFourFieldsAndWrap) {
  ClickWithTheSystem(kLengthField);
  ASSERT_TRUE(FocusOn(kLengthField));
  const tk::Point forwards[] = {kPasswordField, kUsageField, kAccountField, kLengthField};
  for (tk::Point field : forwards) {
    PressTab(false);
    EXPECT_TRUE(FocusOn(field)) << "Tab to " << field.x << ", " << field.y;
  }
  const tk::Point backwards[] = {kAccountField, kUsageField, kPasswordField, kLengthField};
  for (tk::Point field : backwards) {
    PressTab(true);
    EXPECT_TRUE(FocusOn(field)) << "Shift+Tab to " << field.x << ", " << field.y;
  }
}

TEST_F(ProductWindowTest, EnterInTheLengthFieldRevealsAPasswordOfItsLength) {
  ClickWithTheSystem(kLengthField);
  ASSERT_TRUE(FocusOn(kLengthField));
  const HWND lengthField = kennwerk_.At(kLengthField);
  ASSERT_TRUE(WaitUntil([&] { return TextOf(lengthField).empty(); }));
  Chord({}, '1');
  Chord({}, '2');
  Chord({}, VK_RETURN);
  EXPECT_EQ(RevealedText(kennwerk_.At(kPasswordField)).size(), 12u);
}

// A confirmation puts the control with the focus out of use for a while; afterwards every key acts
// as before it. Each step starts right after the confirmation that the step before it ended with,
// so each key is tried after a copy and after a save.
TEST_F(ProductWindowTest, EveryKeyActsAfterACopyAndAfterASaveConfirmation) {
  TempFolder folder;
  const HWND saveButton = kennwerk_.At(kSaveButton);
  const HWND passwordField = kennwerk_.At(kPasswordField);
  kennwerk_.Click(kGenerateButton);
  std::wstring password = RevealedText(passwordField);

  const auto copyByKeys = [&](const char* after) {
    ASSERT_TRUE(::OpenClipboard(nullptr) && ::EmptyClipboard() && ::CloseClipboard());
    Chord({VK_CONTROL, VK_SHIFT}, 'C');
    ASSERT_TRUE(WaitUntil([&] { return ClipboardText() == password; }))
        << "Ctrl+Shift+C did nothing " << after;
    ASSERT_TRUE(Kennwerk::OverlayCameAndWent(saveButton));
  };
  const auto saveByKeys = [&](const wchar_t* name, const char* after) {
    DialogAnswerer answer = DialogAnswerer::TypePath(L"Save TXT File", folder.File(name));
    Chord({VK_CONTROL}, 'S');
    ASSERT_TRUE(answer.Found()) << "Ctrl+S did nothing " << after;
    ASSERT_TRUE(Kennwerk::OverlayCameAndWent(saveButton));
  };
  // Tab into the length field, type the length and press Enter: a password of that length.
  const auto generateByKeys = [&](WORD tens, WORD ones, std::size_t length, const char* after) {
    PressTab(false);
    ASSERT_TRUE(FocusOn(kLengthField)) << "Tab did nothing " << after;
    Chord({}, tens);
    Chord({}, ones);
    Chord({}, VK_RETURN);
    password = RevealedText(passwordField);
    ASSERT_EQ(password.size(), length) << "the digits or Enter did nothing " << after;
  };

  ASSERT_NO_FATAL_FAILURE(copyByKeys("after generating"));
  ASSERT_NO_FATAL_FAILURE(copyByKeys("after a copy"));
  ASSERT_NO_FATAL_FAILURE(saveByKeys(L"a.txt", "after a copy"));
  ASSERT_NO_FATAL_FAILURE(saveByKeys(L"b.txt", "after a save"));
  ASSERT_NO_FATAL_FAILURE(copyByKeys("after a save"));
  ASSERT_NO_FATAL_FAILURE(generateByKeys('1', '2', 12, "after a copy"));
  ASSERT_NO_FATAL_FAILURE(saveByKeys(L"c.txt", "after generating"));
  ASSERT_NO_FATAL_FAILURE(generateByKeys('2', '5', 25, "after a save"));
}

// The copy that the edit control makes itself, by Ctrl+C, carries the marks of the copy button's.
TEST_F(ProductWindowTest, CtrlCOutOfThePasswordFieldKeepsItOutOfClipboardHistory) {
  kennwerk_.Click(kGenerateButton);
  const HWND passwordField = kennwerk_.At(kPasswordField);
  const std::wstring password = RevealedText(passwordField);
  ASSERT_TRUE(::OpenClipboard(nullptr) && ::EmptyClipboard() && ::CloseClipboard());
  ClickWithTheSystem(kPasswordField);
  ASSERT_TRUE(FocusOn(kPasswordField));
  ::SendMessageW(passwordField, EM_SETSEL, 0, -1);
  Chord({VK_CONTROL}, 'C');
  ASSERT_TRUE(WaitUntil([&] { return ClipboardText() == password; })) << "nothing copied";
  for (const wchar_t* mark : {L"ExcludeClipboardContentFromMonitorProcessing",
                              L"CanIncludeInClipboardHistory", L"CanUploadToCloudClipboard"}) {
    EXPECT_TRUE(::IsClipboardFormatAvailable(::RegisterClipboardFormatW(mark))) << mark;
  }
}

// Another program's window in front, then Kennwerk's again: the field that had the focus has it
// back, and LengthField's rules run on both changes.
TEST_F(ProductWindowTest, FocusComesBackWhenTheWindowIsActivatedAgain) {
  ClickWithTheSystem(kLengthField);
  ASSERT_TRUE(FocusOn(kLengthField));
  const HWND lengthField = kennwerk_.At(kLengthField);
  ASSERT_TRUE(WaitUntil([&] { return TextOf(lengthField).empty(); }));

  HWND other = ::CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_VISIBLE, 800, 700,
                                 200, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  ::SetForegroundWindow(other);
  EXPECT_TRUE(WaitUntil([&] { return kennwerk_.Focused() == nullptr; }));
  EXPECT_TRUE(WaitUntil([&] { return TextOf(lengthField) == L"8"; })) << "focus lost: corrected";

  ::SetForegroundWindow(kennwerk_.Window());
  EXPECT_TRUE(FocusOn(kLengthField));
  EXPECT_TRUE(WaitUntil([&] { return TextOf(lengthField).empty(); })) << "focus gained: emptied";
  ::DestroyWindow(other);
}

COLORREF ScreenPixel(POINT point) {
  HDC screen = ::GetDC(nullptr);
  COLORREF color = ::GetPixel(screen, point.x, point.y);
  ::ReleaseDC(nullptr, screen);
  return color;
}

TEST_F(ProductWindowTest, StripPanelsAndFieldsShowTheirColoursOnTheScreen) {
  const COLORREF green = RGB(149, 185, 104);
  const COLORREF white = RGB(255, 255, 255);
  const struct {
    const char* where;
    tk::Point point;
    COLORREF color;
  } cases[] = {
      {"title strip", {400, 10}, green},
      {"green frame left of the client panel", {0, 300}, green},
      {"client panel", kClientPanelEmpty, white},
      {"LengthPanel's edge around LengthField", {450, 120}, RGB(205, 205, 205)},
      {"UsagePanel's edge around UsageField", {72, 330}, RGB(221, 221, 221)},
      {"AccountPanel's edge around AccountField", {72, 420}, RGB(221, 221, 221)},
      {"PasswordField", {80, 200}, white},
      {"UsageField beside its placeholder", {80, 320}, white},
      {"AccountField beside its placeholder", {80, 410}, white},
      {"RevealProgress before the first reveal", {360, 246}, RGB(235, 235, 235)},
  };
  // The window is painted once it answers a message sent after its first paint.
  ::SendMessageW(kennwerk_.Window(), WM_NULL, 0, 0);
  for (const auto& c : cases) {
    const POINT at = OnScreen(kennwerk_.Window(), c.point);
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(at) == c.color; }))
        << c.where << ": 0x" << std::hex << ScreenPixel(at);
  }
}

}  // namespace
}  // namespace kennwerk_test
