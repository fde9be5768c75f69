// Keys as the system's own input (SendInput): they take the road a user's keys take, to the
// foreground window's thread and there to the window with the focus, or to the active window when
// no window has it.
#pragma once

#include <initializer_list>

#include "toolkit/platform/win32/win32.h"

namespace kennwerk_test {

inline void Send(INPUT input) {
  ::SendInput(1, &input, sizeof(INPUT));
}

inline void Key(WORD key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  Send(input);
}

// The key, pressed and released while the modifiers are held.
inline void Chord(std::initializer_list<WORD> modifiers, WORD key) {
  for (WORD modifier : modifiers)
    Key(modifier, true);
  Key(key, true);
  Key(key, false);
  for (WORD modifier : modifiers)
    Key(modifier, false);
}

}  // namespace kennwerk_test
