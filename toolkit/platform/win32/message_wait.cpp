// Window timers and the message wait. Timers are the system's (SetTimer, WM_TIMER), so periods
// that pass while a handler runs give one tick. The wait applies the keyboard table: a key that
// the core's table takes (Tab, Shift+Tab, the program's shortcuts) never reaches a field. While no
// window has the focus, Windows sends every key to the active window as WM_SYSKEYDOWN; those go to
// its table too. Keys with Alt come as WM_SYSKEYDOWN with the Alt flag and go their own way, so
// Alt+F4 still closes the window through the system (WM_SYSCOMMAND, then WM_CLOSE) and Alt still
// works the window menu.
#include <optional>

#include "toolkit/platform.h"
#include "toolkit/platform/win32/win32.h"

namespace tk::platform {
namespace {

using namespace tk::win32;

bool Held(int key) {
  return ::GetKeyState(key) < 0;
}

// A key for the window: typed into the focused window, or sent to the active one because no
// window has the focus (WM_SYSKEYDOWN without the Alt flag, bit 29 of lParam).
bool IsKeyForTheWindow(const MSG& message) {
  constexpr LPARAM kAltFlag = LPARAM(1) << 29;
  return message.message == WM_KEYDOWN ||
         (message.message == WM_SYSKEYDOWN && (message.lParam & kAltFlag) == 0);
}

// The keys a keyboard table can hold, with the modifiers held as the key went down.
std::optional<KeyChord> ChordOf(const MSG& message) {
  if (!IsKeyForTheWindow(message))
    return std::nullopt;
  KeyChord chord{.control = Held(VK_CONTROL), .shift = Held(VK_SHIFT), .alt = Held(VK_MENU)};
  if (message.wParam == VK_TAB) {
    chord.key = Key::Tab;
  } else if (message.wParam == VK_RETURN) {
    chord.key = Key::Enter;
  } else if (message.wParam >= 'A' && message.wParam <= 'Z') {
    chord.key = Key::Letter;
    chord.letter = char(message.wParam);
  } else {
    return std::nullopt;
  }
  return chord;
}

bool TakenByKeyboardTable(const MSG& message) {
  const std::optional<KeyChord> chord = ChordOf(message);
  HWND root = chord ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  return root && core::OnKeyDown(FromHwnd(root), FromHwnd(::GetFocus()), *chord);
}

}  // namespace

void StartTimer(Handle window, int timer, int periodMs) {
  ::SetTimer(ToHwnd(window), static_cast<UINT_PTR>(timer),
             static_cast<UINT>(periodMs > 0 ? periodMs : 0), nullptr);
}

void StopTimer(Handle window, int timer) {
  ::KillTimer(ToHwnd(window), static_cast<UINT_PTR>(timer));
}

int WaitAndDispatch() {
  MSG message{};
  if (::GetMessageW(&message, nullptr, 0, 0) == -1)
    return 0;
  if (!TakenByKeyboardTable(message)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return static_cast<int>(message.message);
}

}  // namespace tk::platform
