// The desktop's accessibility settings on the real Win32 platform: with High Contrast on and the
// system's colours changed by SetSysColors, the window is drawn in those colours, and once High
// Contrast is off again in its normal look; with the client area's animations turned off through
// SPI_SETCLIENTAREAANIMATION, a press on generate shows the final password at once.
//
// Wine cannot switch High Contrast on (SPI_SETHIGHCONTRAST fails and SPI_GETHIGHCONTRAST always
// says off), so this test program answers the platform's one question about it itself (below);
// every other test in it gets "off", as from Wine. The system's colours and the animation setting
// are Wine's own and are put back after each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "app/startup.h"
#include "password/window_ids.h"
#include "tests/win32/running_kennwerk.h"
#include "tests/window_points.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/desktop.h"
#include "toolkit/core/timers.h"
#include "toolkit/core/toolkit.h"
#include "toolkit/core/window.h"
#include "toolkit/platform/win32/high_contrast.h"
#include "toolkit/platform/win32/win32.h"

namespace kennwerk_test {

bool highContrastAnswer = false;

}  // namespace kennwerk_test

namespace tk::win32 {

bool HighContrastOn() {
  return kennwerk_test::highContrastAnswer;
}

}  // namespace tk::win32

namespace kennwerk_test {
namespace {

using namespace password;

constexpr std::array<int, 8> kIndices = {COLOR_WINDOW,   COLOR_WINDOWTEXT, COLOR_BTNFACE,
                                         COLOR_BTNTEXT,  COLOR_HIGHLIGHT,  COLOR_HIGHLIGHTTEXT,
                                         COLOR_GRAYTEXT, COLOR_HOTLIGHT};

// Colours of which the normal look uses none, in the order of kIndices.
constexpr std::array<COLORREF, 8> kMarked = {
    RGB(250, 250, 210), RGB(20, 0, 60),     RGB(230, 250, 250), RGB(60, 20, 0),
    RGB(120, 0, 80),    RGB(255, 255, 150), RGB(90, 70, 20),    RGB(0, 60, 140)};

std::array<COLORREF, 8> SystemColors() {
  std::array<COLORREF, 8> colors{};
  for (std::size_t i = 0; i < kIndices.size(); ++i)
    colors[i] = ::GetSysColor(kIndices[i]);
  return colors;
}

void SetSystemColors(const std::array<COLORREF, 8>& colors) {
  ASSERT_TRUE(::SetSysColors(int(kIndices.size()), kIndices.data(), colors.data()));
}

BOOL ClientAreaAnimation() {
  BOOL on = TRUE;
  ::SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &on, 0);
  return on;
}

// As the system's settings change it: stored, and announced with WM_SETTINGCHANGE (Wine, like
// Windows, announces only a setting that it stores).
void SetClientAreaAnimation(BOOL on) {
  ::SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0,
                          reinterpret_cast<void*>(static_cast<std::intptr_t>(on)),
                          SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

// Dispatches the thread's messages until `done` holds; false when it does not in time.
bool PumpUntil(const std::function<bool()>& done) {
  return WaitUntil([&] {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    return done();
  });
}

HWND Hwnd(tk::ControlId control) {
  return tk::win32::ToHwnd(tk::ControlHandle(control));
}

// The program's window, started in this process as the program starts it.
class DesktopSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    highContrastAnswer = false;
    app::StartKennwerk();
    window_ = tk::win32::ToHwnd(tk::WindowHandle(MainWindow));
  }
  void TearDown() override {
    tk::ShutdownToolkit();
    highContrastAnswer = false;
    SetSystemColors(colors_);
    SetClientAreaAnimation(animation_);
  }

  COLORREF ScreenPixel(tk::Point client) const {
    POINT at{client.x, client.y};
    ::ClientToScreen(window_, &at);
    HDC screen = ::GetDC(nullptr);
    const COLORREF color = ::GetPixel(screen, at.x, at.y);
    ::ReleaseDC(nullptr, screen);
    return color;
  }

  // Each point shows its colour once the window has been painted again.
  struct Spot {
    const char* where;
    tk::Point point;
    COLORREF color;
  };
  void ExpectShown(std::initializer_list<Spot> spots, const char* look) {
    auto shown = [&](const Spot& spot) { return ScreenPixel(spot.point) == spot.color; };
    PumpUntil([&] { return std::all_of(spots.begin(), spots.end(), shown); });
    for (const Spot& spot : spots) {
      EXPECT_TRUE(shown(spot)) << look << ", " << spot.where << ": 0x" << std::hex
                               << ScreenPixel(spot.point);
    }
  }

  HWND window_ = nullptr;
  const std::array<COLORREF, 8> colors_ = SystemColors();
  const BOOL animation_ = ClientAreaAnimation();
};

TEST_F(DesktopSettings, HighContrastDrawsTheWindowInTheSystemsColoursAndOffDrawsItsOwn) {
  // What each spot shows, by the system colour's place in kIndices.
  const COLORREF window = kMarked[0], windowText = kMarked[1], buttonFace = kMarked[2],
                 buttonText = kMarked[3], highlight = kMarked[4], grayText = kMarked[6];
  highContrastAnswer = true;
  SetSystemColors(kMarked);
  ExpectShown({{"title strip", {400, 10}, highlight},
               {"frame left of the client panel", {0, 300}, highlight},
               {"close box", {700, 3}, highlight},
               {"client panel", kClientPanelEmpty, window},
               {"frame round the length field", {450, 120}, windowText},
               {"length field, coloured by the system", {455, 118}, window},
               {"frame round the note field", {72, 330}, windowText},
               {"password field", {80, 200}, window},
               {"generate's face", {185, 95}, buttonFace},
               {"generate's frame", {175, 100}, buttonText},
               {"copy's frame, not yet usable", {72, 520}, grayText}},
              "high contrast");

  highContrastAnswer = false;
  SetSystemColors(colors_);
  ExpectShown({{"title strip", {400, 10}, RGB(149, 185, 104)},
               {"client panel", kClientPanelEmpty, RGB(255, 255, 255)},
               {"frame round the length field", {450, 120}, RGB(205, 205, 205)},
               {"generate's frame", {175, 100}, RGB(208, 208, 208)},
               {"copy's frame", {72, 520}, RGB(208, 208, 208)}},
              "normal");
}

TEST_F(DesktopSettings, WithoutClientAreaAnimationAPressShowsTheFinalPasswordAtOnce) {
  SetClientAreaAnimation(FALSE);
  ASSERT_TRUE(PumpUntil([] { return !tk::Desktop().animations; }))
      << "no WM_SETTINGCHANGE reached the window";
  const LPARAM middle = MAKELPARAM(130, 30);
  ::PostMessageW(Hwnd(GenerateButton), WM_MOUSEMOVE, 0, middle);
  ::PostMessageW(Hwnd(GenerateButton), WM_LBUTTONDOWN, MK_LBUTTON, middle);
  ::PostMessageW(Hwnd(GenerateButton), WM_LBUTTONUP, 0, middle);
  ASSERT_TRUE(PumpUntil([] { return !tk::GetControlText(PasswordField).empty(); }));
  EXPECT_EQ(tk::GetControlText(PasswordField).size(), 20u);
  EXPECT_FALSE(tk::IsTimerRunning(MainWindow, RevealTimer));
  EXPECT_EQ(tk::GetControlState(RevealProgress), 0);
}

}  // namespace
}  // namespace kennwerk_test
