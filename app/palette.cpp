#include "app/palette.h"

#include "app/chrome.h"
#include "flat/flat_gadget.h"
#include "flat/flat_palette.h"
#include "flat/flat_progress.h"
#include "password/reveal.h"
#include "password/window_ids.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/desktop.h"
#include "toolkit/core/timers.h"
#include "toolkit/core/window.h"
#include "toolkit/draw/fonts.h"

namespace app {
namespace {

using namespace password;
using flat::FlatPalette;

// An entry marked `chosen` gives the role a control starts with; the workflow may choose another
// later (KeepChosenRoles).
struct StockColor {
  tk::ControlId id;
  int type;  // tk::kColorFront or tk::kColorBack
  tk::Color FlatPalette::*role;
  bool chosen = false;
};

// In the order the layout sets them. Colours not listed are the system's.
constexpr StockColor kStockColors[] = {
    {TitleLabel, tk::kColorBack, &FlatPalette::strip},
    {TitleLabel, tk::kColorFront, &FlatPalette::stripText},
    {ClientPanel, tk::kColorBack, &FlatPalette::panel},
    {LengthCaption, tk::kColorBack, &FlatPalette::panel},
    {LengthPanel, tk::kColorBack, &FlatPalette::lengthFrame},
    {PasswordPanel, tk::kColorBack, &FlatPalette::fieldFrame},
    {PasswordField, tk::kColorBack, &FlatPalette::field},
    {StatusLabel, tk::kColorBack, &FlatPalette::panel},
    {UsagePanel, tk::kColorBack, &FlatPalette::fieldFrame},
    {UsageField, tk::kColorBack, &FlatPalette::field},
    {UsageField, tk::kColorFront, &FlatPalette::placeholderText, true},
    {AccountPanel, tk::kColorBack, &FlatPalette::fieldFrame},
    {AccountField, tk::kColorBack, &FlatPalette::field},
    {AccountField, tk::kColorFront, &FlatPalette::placeholderText, true},
    {CopiedOverlay, tk::kColorBack, &FlatPalette::panel},
    {CopiedLabel, tk::kColorBack, &FlatPalette::panel},
    {CopiedLabel, tk::kColorFront, &FlatPalette::overlayText},
    {MinimizePanel, tk::kColorBack, &FlatPalette::strip},
};

struct ButtonColors {
  tk::ControlId id;
  flat::FlatButtonColors FlatPalette::*role;
  bool chosen = false;
};

constexpr ButtonColors kButtonColors[] = {
    {GenerateButton, &FlatPalette::generate},
    {CopyButton, &FlatPalette::resultDisabled, true},
    {SaveButton, &FlatPalette::resultDisabled, true},
    {MinimizeButton, &FlatPalette::minimize},
};

struct BarColors {
  tk::ControlId id;
  flat::FlatBarColors FlatPalette::*role;
  bool chosen = false;
};

constexpr BarColors kBarColors[] = {
    {RevealProgress, &FlatPalette::revealing, true},
    {CopiedProgress, &FlatPalette::confirming},
};

// The roles the workflow chose, read from the window: a note field has its typing look from its
// first focus on (the password font), a usable result button the enabled look, and the reveal's
// bar rests, once a reveal has ended, in the resting colours of the palette before.
void KeepChosenRoles(const FlatPalette& before, const FlatPalette& now) {
  for (tk::ControlId field : {UsageField, AccountField}) {
    const bool typing = tk::GetControlFont(field) == tk::FontHandleOf(PasswordFont);
    tk::SetControlColor(field, tk::kColorFront, typing ? now.typedText : now.placeholderText);
  }
  password::ColorResultButton(CopyButton);
  password::ColorResultButton(SaveButton);
  const bool resting =
      !tk::IsTimerRunning(MainWindow, RevealTimer) &&
      tk::GetControlColor(RevealProgress, flat::FlatColorBack) == before.revealRest.back;
  flat::SetFlatBarColors(RevealProgress, resting ? now.revealRest : now.revealing);
}

// The table's colours of one control (every control: id kAnyNumber), leaving out the ones the
// workflow chooses when `fixedOnly` is set.
void ApplyTable(tk::ControlId id, const FlatPalette& palette, bool fixedOnly) {
  auto wanted = [&](tk::ControlId each, bool chosen) {
    return (id.value == tk::kAnyNumber || each == id) && !(fixedOnly && chosen);
  };
  for (const StockColor& color : kStockColors) {
    if (wanted(color.id, color.chosen))
      tk::SetControlColor(color.id, color.type, palette.*color.role);
  }
  for (const ButtonColors& colors : kButtonColors) {
    if (wanted(colors.id, colors.chosen))
      flat::SetFlatButtonColors(colors.id, palette.*colors.role);
  }
  for (const BarColors& colors : kBarColors) {
    if (wanted(colors.id, colors.chosen))
      flat::SetFlatBarColors(colors.id, palette.*colors.role);
  }
}

}  // namespace

void ColorControl(tk::ControlId id) {
  ApplyTable(id, flat::CurrentFlatPalette(), false);
}

void FollowDesktop(const tk::DesktopSettings& before) {
  const FlatPalette was = flat::FlatPaletteFor(before);
  const FlatPalette now = flat::CurrentFlatPalette();
  if (now == was)
    return;
  tk::SetWindowColor(MainWindow, now.strip);
  ApplyTable(tk::ControlId{tk::kAnyNumber}, now, true);
  KeepChosenRoles(was, now);
  DrawCloseBox(false);
}

}  // namespace app
