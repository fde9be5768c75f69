// A window's keyboard table: the keys the toolkit takes before the focused control sees them.
//
// Tab and Shift+Tab are always in it: they move the focus to the next or previous control that is
// a tab stop, enabled and visible, in creation order, wrapping at both ends. The program adds its
// shortcuts. A shortcut is a chord that acts exactly as a left press and release on a push button,
// through the path a screen reader's press takes (accessibility.h), so it is refused wherever a
// mouse press would do nothing. It may hold only while one control has the focus. A key the table
// takes never reaches the focused control, also when its press was refused.
#pragma once

#include "toolkit/core/ids.h"
#include "toolkit/core/keys.h"

namespace tk {

struct KeyboardShortcut {
  KeyChord chord{};
  ControlId button{};   // the push button it presses
  ControlId focusIn{};  // holds only while this control has the focus; kAnyNumber: anywhere
};

// Shortcuts are tried in the order they were added; the first whose chord and focus match acts.
void AddKeyboardShortcut(WindowId window, const KeyboardShortcut& shortcut);

}  // namespace tk
