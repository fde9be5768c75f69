#include "password/reveal.h"

#include <cstdint>
#include <optional>
#include <string>

#include "flat/flat_button.h"
#include "flat/flat_gadget.h"
#include "flat/flat_palette.h"
#include "flat/flat_progress.h"
#include "password/make_password.h"
#include "password/window_ids.h"
#include "toolkit/core/accessibility.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/desktop.h"
#include "toolkit/core/events.h"
#include "toolkit/core/timers.h"
#include "toolkit/services/requesters.h"

namespace password {
namespace {

constexpr int kRevealPeriodMs = 8;

void SetResultButton(tk::ControlId button, bool enabled) {
  tk::DisableControl(button, !enabled);
  ColorResultButton(button);
}

void EndReveal() {
  tk::StopTimer(MainWindow, RevealTimer);
  tk::SetControlState(RevealProgress, 0);
  flat::SetFlatBarColors(RevealProgress, flat::CurrentFlatPalette().revealRest);
}

// Spoken, not shown: the status line keeps what it says.
void AnnounceRevealed() {
  const std::size_t length = tk::GetControlText(PasswordField).size();
  if (length == 0)
    return;
  const std::string count = std::to_string(length);
  std::u16string spoken = u"Passwort mit ";
  spoken.append(count.begin(), count.end());
  spoken.append(u" Zeichen erzeugt");
  tk::AnnounceStatus(StatusLabel, spoken);
}

// The reveal is over before the message shows: the box is modal, but ticks go on behind it and
// would otherwise fail, and report, again.
void ReportRandomFailure() {
  EndReveal();
  tk::SetControlText(PasswordField, u"");
  SetResultButton(CopyButton, false);
  SetResultButton(SaveButton, false);
  tk::MessageRequester(MainWindow, u"Info", u"Passwort konnte nicht erzeugt werden!",
                       tk::MessageButtons::Ok);
}

// Without animations the reveal ends as it starts: the bar full with the one password drawn, then
// the end as after the last tick. A random source that fails has ended the reveal already.
void RevealAtOnce() {
  const std::intptr_t maximum = tk::GetControlAttribute(RevealProgress, flat::FlatAttributeMaximum);
  tk::SetControlState(RevealProgress, maximum);
  GeneratePassword();
  if (tk::GetControlState(RevealProgress) == maximum) {
    EndReveal();
    AnnounceRevealed();
  }
}

}  // namespace

void GeneratePassword() {
  // Taking the focus off the length field runs its rules first, so the text read is corrected.
  tk::SetActiveControl(LengthCaption);
  const std::optional<std::u16string> drawn = MakePassword(tk::GetControlText(LengthField));
  if (!drawn) {
    ReportRandomFailure();
    return;
  }
  tk::SetControlText(PasswordField, *drawn);
  EnableResultButtons();
}

void ColorResultButton(tk::ControlId button) {
  const flat::FlatPalette palette = flat::CurrentFlatPalette();
  flat::SetFlatButtonColors(button,
                            tk::IsControlEnabled(button) ? palette.result : palette.resultDisabled);
}

void EnableResultButtons() {
  SetResultButton(CopyButton, true);
  SetResultButton(SaveButton, true);
}

int GenerateButtonEvents() {
  if (tk::EventKind() != tk::EventType::LeftButtonDown) {
    return 0;
  }
  flat::SetFlatBarColors(RevealProgress, flat::CurrentFlatPalette().revealing);
  if (!tk::Desktop().animations) {
    RevealAtOnce();
    return 0;
  }
  // Restarting a running timer only renews its period; the bar's value carries on.
  tk::StartTimer(MainWindow, RevealTimer, kRevealPeriodMs);
  RevealTimerTick();
  return 0;
}

int RevealTimerTick() {
  const std::intptr_t value = tk::GetControlState(RevealProgress);
  const std::intptr_t maximum = tk::GetControlAttribute(RevealProgress, flat::FlatAttributeMaximum);
  if (value < maximum) {
    tk::SetControlState(RevealProgress, value + 1);
    GeneratePassword();
  } else {
    EndReveal();
    AnnounceRevealed();
  }
  return 0;
}

}  // namespace password
