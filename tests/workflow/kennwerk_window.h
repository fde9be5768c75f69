// The running program for a workflow test (StartedKennwerk), the moves of a user who aims at its
// controls, and the keys a user presses.
#pragma once

#include <cstdint>
#include <string>

#include "password/window_ids.h"
#include "tests/started_kennwerk.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/geometry.h"
#include "toolkit/core/keys.h"
#include "toolkit/core/timers.h"
#include "toolkit/platform/headless/script.h"

namespace workflow_test {

using namespace kennwerk_test;

inline constexpr tk::KeyChord kSaveKeys{.key = tk::Key::Letter, .letter = 'S', .control = true};
inline constexpr tk::KeyChord kCopyKeys{
    .key = tk::Key::Letter, .letter = 'C', .control = true, .shift = true};

inline void ClickAt(tk::Point point) {
  tk::headless::Click(password::MainWindow, point);
}

inline std::u16string TextOf(tk::ControlId control) {
  return tk::GetControlText(control);
}

inline std::intptr_t RevealValue() {
  return tk::GetControlState(password::RevealProgress);
}

inline bool Revealing() {
  return tk::IsTimerRunning(password::MainWindow, password::RevealTimer);
}

inline bool OverlayUp() {
  return tk::IsTimerRunning(password::MainWindow, password::OverlayTimer);
}

// Lets a running reveal play to its end (a second at most).
inline void FinishReveal() {
  for (int ms = 0; ms < 1000 && Revealing(); ++ms) {
    tk::headless::Advance(1);
  }
}

// A press on the generate button, and the whole reveal after it.
inline void GenerateAndWait() {
  ClickAt(kGenerateButton);
  FinishReveal();
}

}  // namespace workflow_test
