// The main window in the palette's colours (flat/flat_palette.h): the normal look, or the
// system's colours when the desktop asks for high contrast.
//
// Each control with colours of its own takes them from one table of roles, as the layout creates
// it and again whenever the desktop's settings change, so the window follows a switch to or from
// high contrast while it runs. A few controls show a role that the workflow chose: a note field
// its placeholder or its typing look, the copy and save buttons their usable look or not, the
// reveal's bar its running or resting look. They keep that role in the new palette.
#pragma once

#include "toolkit/core/desktop_settings.h"
#include "toolkit/core/ids.h"

namespace app {

// Sets the control's colours from the table in the current palette, in the order the layout gives
// them. A note field gets its placeholder colour, the copy and save buttons their look before the
// first password, the reveal's bar its running look.
void ColorControl(tk::ControlId id);

// Bound to the desktop's changes: recolours the whole window when the palette changed.
void FollowDesktop(const tk::DesktopSettings& before);

}  // namespace app
