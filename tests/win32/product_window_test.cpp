// The real program's window as the system sees it, for what the headless tests can only state:
// a close request by WM_CLOSE, the title-strip drag, Tab and Shift+Tab, the focus given back when
// the window is activated again, and the colours on the screen. Input is the system's own
// (SendInput), so it takes the road a user's input takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/running_kennwerk.h"

namespace kennwerk_test {
namespace {

POINT OnScreen(HWND window, tk::Point client) {
  POINT point = ToPoint(client);
  ::ClientToScreen(window, &point);
  return point;
}

void Send(INPUT input) {
  ::SendInput(1, &input, sizeof(INPUT));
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

void Key(WORD key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  Send(input);
}

void PressTab(bool shift) {
  if (shift)
    Key(VK_SHIFT, true);
  Key(VK_TAB, true);
  Key(VK_TAB, false);
  if (shift)
    Key(VK_SHIFT, false);
}

POINT TopLeft(HWND window) {
  RECT outer{};
  ::GetWindowRect(window, &outer);
  return {outer.left, outer.top};
}

// A started program whose window is in front and has taken a first click into LengthField's
// panel surroundings, so that the system's input goes to it.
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

TEST_F(ProductWindowTest, CloseRequestWhileTheOverlayIsUpEndsTheProgramToo) {
  const HWND copyButton = kennwerk_.At(kCopyButton);
  kennwerk_.Click(kGenerateButton);
  ASSERT_TRUE(WaitUntil([&] { return Kennwerk::Usable(copyButton); }));
  kennwerk_.Click(kCopyButton);
  ASSERT_TRUE(WaitUntil([&] { return !::IsWindowVisible(copyButton); })) << "no overlay";
  ::PostMessageW(kennwerk_.Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(kennwerk_.ExitCode(), 0);
}

// A press on the title text drags the window with the pointer; one on the white panel does not.
TEST_F(ProductWindowTest, TitleStripDragsTheWindowAndThePanelDoesNot) {
  const struct {
    tk::Point press;
    bool moves;
  } cases[] = {{kTitleText, true}, {kClientPanelEmpty, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moves ? "title text" : "panel");
    const POINT before = TopLeft(kennwerk_.Window());
    const POINT start = OnScreen(kennwerk_.Window(), c.press);
    MouseTo(start);
    LeftButton(true);
    for (int step = 1; step <= 4; ++step)
      MouseTo({start.x + 10 * step, start.y + 5 * step});
    LeftButton(false);
    const POINT moved{before.x + 40, before.y + 20};
    if (c.moves) {
      EXPECT_TRUE(WaitUntil([&] {
        const POINT now = TopLeft(kennwerk_.Window());
        return now.x == moved.x && now.y == moved.y;
      })) << "at "
          << TopLeft(kennwerk_.Window()).x << ", " << TopLeft(kennwerk_.Window()).y;
    } else {
      // The release has reached the program once a message sent after it comes back.
      ::SendMessageW(kennwerk_.Window(), WM_NULL, 0, 0);
      const POINT now = TopLeft(kennwerk_.Window());
      EXPECT_EQ(now.x, before.x);
      EXPECT_EQ(now.y, before.y);
    }
  }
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
