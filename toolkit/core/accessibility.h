// What a screen reader finds: each control's accessible role and name, its states, a progress
// bar's range, the one action of a push button, and the texts that are announced as they appear.
//
// The layout gives a control its role and name right after creating it; a platform maps them onto
// its own accessibility interface (MSAA, ATK) and headless records them. A control that is given
// none keeps what its platform makes of the native control (a label reads as its text). Nothing
// here changes a pixel or the Tab order.
//
// Pressing a push button through the accessibility interface (core::OnAccessiblePress) does
// exactly what a left press and release over its middle do: the same events in the same order,
// through the same core path, so every handler behaves as for the mouse. A keyboard shortcut
// (keyboard.h) presses through that path too. Neither press reaches a button that a mouse could
// not press (disabled, hidden, or in a window behind an open requester, see window.h), and while
// a requester is open every control of the window reads as not enabled.
//
// A Status label announces every non-empty text the program sets on it while it is shown. The
// program may have readers hear another text in its place, or hear a text that is not shown at
// all; a Status label reads as its last announcement until the program sets its text again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "toolkit/core/accessible_types.h"
#include "toolkit/core/gadget_ops.h"
#include "toolkit/core/ids.h"

namespace tk {

// Reads a control's range when a screen reader asks (a progress bar's value, minimum and maximum).
using AccessibleRangeSource = std::optional<AccessibleRange> (*)(GadgetObject&);

void SetAccessible(ControlId id, AccessibleRole role, std::u16string_view name);
void SetAccessibleRangeSource(ControlId id, AccessibleRangeSource source);

// Sets a Status label's text, as SetControlText does, and has readers hear `spoken` instead.
void SetStatusText(ControlId id, std::u16string_view text, std::u16string_view spoken);
// Has readers hear `spoken` from a Status label, whose text and pixels stay as they are. Nothing
// when the label is hidden or the text empty.
void AnnounceStatus(ControlId id, std::u16string_view spoken);

}  // namespace tk
