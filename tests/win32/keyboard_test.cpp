// The keyboard table on the real system when no control has the focus: Windows then sends every
// key to the active window as WM_SYSKEYDOWN, and the table must still get Tab and the program's
// shortcuts, while keys held with Alt stay the system's (Alt+F4 asks the window to close).
#include "toolkit/core/keyboard.h"

#include <functional>

#include "tests/win32/native_fixture.h"
#include "tests/win32/system_input.h"
#include "toolkit/core/accessibility.h"
#include "toolkit/core/events.h"
#include "toolkit/core/timers.h"

namespace kennwerk_test {
namespace {

constexpr tk::ControlId kButton{1};
constexpr tk::ControlId kField{2};
constexpr tk::TimerId kPatience{9};

int presses = 0;

int CountPress() {
  ++presses;
  return 0;
}

// Handles the system's messages until `arrived` holds, for five seconds at most.
bool HandleUntil(const std::function<bool()>& arrived) {
  tk::StartTimer(NativeWindowTest::kWindow, kPatience, 5000);
  bool waited = false;
  while (!arrived() && !waited)
    waited = tk::WaitEvent() == int(tk::Event::Timer) && tk::EventTimer() == kPatience;
  tk::StopTimer(NativeWindowTest::kWindow, kPatience);
  return arrived();
}

class NoFocus : public NativeWindowTest {
 protected:
  void SetUp() override {
    NativeWindowTest::SetUp();
    tk::CreateCanvas(kButton, {10, 10, 80, 30});
    tk::SetAccessible(kButton, tk::AccessibleRole::PushButton, u"Knopf");
    tk::BindControlEvent(kButton, CountPress, tk::EventType::Click);
    tk::CreateEdit(kField, {10, 50, 100, 24}, u"");
    tk::AddKeyboardShortcut(
        kWindow,
        {.chord = {.key = tk::Key::Letter, .letter = 'S', .control = true}, .button = kButton});
    presses = 0;
    ::SetForegroundWindow(WindowHwnd());
    ASSERT_TRUE(HandleUntil([] { return ::GetForegroundWindow() == WindowHwnd(); }));
    ::SetFocus(nullptr);
    ASSERT_EQ(::GetFocus(), nullptr);
  }
};

TEST_F(NoFocus, TabAndTheProgramsShortcutsStillReachTheTable) {
  Chord({VK_CONTROL}, 'S');
  EXPECT_TRUE(HandleUntil([] { return presses == 1; })) << "Ctrl+S";
  Chord({}, VK_TAB);
  EXPECT_TRUE(HandleUntil([] { return ::GetFocus() == Hwnd(kField); })) << "Tab";
}

TEST_F(NoFocus, AltF4StillAsksTheWindowToClose) {
  Chord({VK_MENU}, VK_F4);
  EXPECT_TRUE(HandleUntil([] { return tk::EventCode() == tk::Event::CloseRequest; }));
}

}  // namespace
}  // namespace kennwerk_test
