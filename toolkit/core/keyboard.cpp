// The keyboard table: Tab and Shift+Tab, then the program's shortcuts.
#include "toolkit/core/keyboard.h"

#include "toolkit/core/core_state.h"
#include "toolkit/platform.h"

namespace tk {
namespace core {
namespace {

// Other modifiers do not matter to Tab: Ctrl+Tab moves the focus as Tab does.
bool MoveFocusByTab(Handle window, Handle focused, KeyChord key) {
  if (key.key != Key::Tab)
    return false;
  // NextTabStop returns 0 when there is no stop to move to; Tab is still taken then, so it never
  // reaches the focused control. The shift flag chooses the backward direction.
  if (Handle next = NextTabStop(window, focused, key.shift))
    platform::Focus(next);
  return true;
}

bool Holds(const KeyboardShortcut& shortcut, Handle focused, KeyChord key) {
  if (shortcut.chord != key)
    return false;
  if (shortcut.focusIn.value == kAnyNumber)
    return true;
  // A focus-bound shortcut matches only while a control with that number exists and its native
  // handle is the focused one; with no focus (0) it never matches.
  const ControlRecord* record = FindRecord(shortcut.focusIn);
  return record && focused != 0 && record->object.handle == focused;
}

}  // namespace

bool OnKeyDown(Handle window, Handle focused, KeyChord key) {
  WindowRecord* record = WindowRecordByHandle(window);
  if (!record)
    return false;
  // Tab is handled before the program's shortcuts, so a shortcut whose chord is Tab or Shift+Tab
  // never acts.
  if (MoveFocusByTab(window, focused, key))
    return true;
  for (const KeyboardShortcut& shortcut : record->shortcuts) {
    if (!Holds(shortcut, focused, key))
      continue;
    // The first matching shortcut takes the key even when its button number names no control.
    if (ControlRecord* button = FindRecord(shortcut.button))
      PressButton(*button);
    return true;
  }
  return false;
}

std::optional<KeyChord> ShortcutOf(const ControlRecord& control) {
  const WindowRecord* window = FindWindowRecord(control.object.window);
  if (!window)
    return std::nullopt;
  for (const KeyboardShortcut& shortcut : window->shortcuts) {
    // Returns the first added shortcut for the button, the one that would act first.
    if (shortcut.button == control.object.number)
      return shortcut.chord;
  }
  return std::nullopt;
}

}  // namespace core

void AddKeyboardShortcut(WindowId window, const KeyboardShortcut& shortcut) {
  // An unknown window number drops the shortcut silently; duplicates are kept, but a later one
  // with the same chord and focus never acts.
  if (core::WindowRecord* record = core::FindWindowRecord(window))
    record->shortcuts.push_back(shortcut);
}

}  // namespace tk
