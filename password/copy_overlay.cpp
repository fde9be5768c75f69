#include "password/copy_overlay.h"

#include <array>
#include <cstdint>
#include <string>

#include "flat/flat_gadget.h"
#include "password/window_ids.h"
#include "toolkit/core/accessibility.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/desktop.h"
#include "toolkit/core/events.h"
#include "toolkit/core/timers.h"
#include "toolkit/services/clipboard.h"
#include "toolkit/services/requesters.h"

namespace password {
namespace {

constexpr int kCopyOverlayPeriodMs = 2;

// How the overlay puts a control out of use: some are hidden, the rest disabled.
struct OverlayedControl {
  tk::ControlId id;
  bool hidden;
};

// In this order both ways. UsageField and the panels of the account fields stay as they are.
constexpr std::array<OverlayedControl, 10> kOverlayedControls{{
    {PasswordPanel, false},
    {LengthPanel, false},
    {StatusLabel, false},
    {CopyButton, true},
    {SaveButton, true},
    {GenerateButton, true},
    {LengthCaption, false},
    {LengthField, false},
    {PasswordField, false},
    {AccountField, false},
}};

void PutOutOfUse(const OverlayedControl& control, bool outOfUse) {
  if (control.hidden) {
    tk::HideControl(control.id, outOfUse);
  } else {
    tk::DisableControl(control.id, outOfUse);
  }
}

}  // namespace

void EnterOverlay(int periodMs) {
  tk::StartTimer(MainWindow, OverlayTimer, periodMs);
  for (const OverlayedControl& control : kOverlayedControls) {
    PutOutOfUse(control, true);
  }
  // Without animations the bar counts the same ticks unseen, so the overlay stays as long.
  const bool animated = tk::Desktop().animations;
  if (tk::IsControlVisible(CopiedProgress) != animated) {
    tk::HideControl(CopiedProgress, !animated);
  }
  tk::HideControl(CopiedOverlay, false);
}

void LeaveOverlay() {
  tk::StopTimer(MainWindow, OverlayTimer);
  tk::SetControlState(CopiedProgress, 0);
  tk::HideControl(CopiedOverlay, true);
  for (const OverlayedControl& control : kOverlayedControls) {
    PutOutOfUse(control, false);
  }
}

int CopyButtonEvents() {
  if (tk::EventKind() != tk::EventType::LeftButtonDown) {
    return 0;
  }
  const std::u16string shown = tk::GetControlText(PasswordField);
  if (!tk::SetClipboardText(shown, tk::ClipboardPrivacy::Sensitive)) {
    tk::MessageRequester(MainWindow, u"Info",
                         u"Passwort konnte nicht in die Zwischenablage kopiert werden!",
                         tk::MessageButtons::Ok);
    return 0;
  }
  EnterOverlay(kCopyOverlayPeriodMs);
  // The overlay repeats the button's caption; a reader hears that the copy is done.
  tk::SetStatusText(CopiedLabel, u"Passwort in Zwischenablage kopieren",
                    u"Passwort wurde in die Zwischenablage kopiert");
  return 0;
}

int OverlayTimerTick() {
  const std::intptr_t value = tk::GetControlState(CopiedProgress);
  const std::intptr_t maximum = tk::GetControlAttribute(CopiedProgress, flat::FlatAttributeMaximum);
  if (value < maximum) {
    tk::SetControlState(CopiedProgress, value + 1);
  } else {
    LeaveOverlay();
  }
  return 0;
}

}  // namespace password
