// Top-level windows.
//
// Opening a window also makes it the open container for the controls created next. Closing a
// window first removes every event binding of the window and drops its queued events, then frees
// its controls (each control's free entry runs) and destroys it, which stops its timers.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/core/color.h"
#include "toolkit/core/geometry.h"
#include "toolkit/core/ids.h"
#include "toolkit/core/window_messages.h"

namespace tk {

struct WindowOptions {
  bool borderless = false;      // a pop-up without frame, caption or system menu
  bool invisible = false;       // created hidden; ShowWindow shows it
  bool screenCentered = false;  // moved (not resized) to the centre of the primary screen
};

std::intptr_t OpenWindow(WindowId id, Rect rect, std::u16string_view title, WindowOptions = {});
void CloseWindow(WindowId id);
bool IsWindow(WindowId id);
Handle WindowHandle(WindowId id);
WindowId WindowFromHandle(Handle handle);  // {kAnyNumber} when none
Point WindowPosition(WindowId id);
Size WindowClientSize(WindowId id);

void SetWindowColor(WindowId id, Color color);
void ShowWindow(WindowId id);  // normal state, activated
void MinimizeWindow(WindowId id);

// Replaces the window's class style with the drop shadow (the double-click style goes with it).
void SetDropShadowClassStyle(WindowId id);

// The pointer in the window's client area; -1 for a coordinate outside it.
Point WindowPointer(WindowId id);
// Lets the system move the window with the pointer until the left button is released; returns
// when the move ends. Timers and events keep being handled meanwhile.
void DragWindow(WindowId id);

// Does nothing for a number that names no window.
void SetWindowCallback(WindowCallback callback, WindowId id);

// Marks a modal requester (a dialog or a message box) open over the window while it lives;
// requesters nest. Meanwhile nothing in the window can be pressed by a screen reader or a keyboard
// shortcut, and readers find every control of it not enabled; they are told as the first requester
// opens and as the last one closes. Timers and the system's input go on as before.
class RequesterOver {
 public:
  explicit RequesterOver(WindowId window);
  ~RequesterOver();
  RequesterOver(const RequesterOver&) = delete;
  RequesterOver& operator=(const RequesterOver&) = delete;

 private:
  WindowId window_;
};

}  // namespace tk
