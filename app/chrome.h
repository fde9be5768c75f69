// The window chrome: what a system frame would give the borderless main window, drawn and
// handled by the program itself.
//
// - The title strip (client x from 0 to width - 2, y from 0 to 33) moves the window: a left press
//   there hands the window to the system's move loop. Presses on canvases (close box, minimise
//   button) and on the logo never reach the window, so they never drag.
// - The close box is a canvas with a one-pixel cross in the strip's colours (a green box with a
//   white cross in the normal look); it takes its hover colours while the pointer is over it
//   (a dark green cross), and a left press on it ends the program at once.
// - The minimise button minimises the window; the drop shadow replaces the window class's style.
// - CenterEditVertically places the text block of a multi-line field in the middle of its height,
//   measured once with the field's current font and line count.
// Handlers read the current event from the toolkit and return 0.
#pragma once

#include <cstdint>

#include "toolkit/core/geometry.h"
#include "toolkit/core/ids.h"

namespace app {

inline constexpr int kTitleStripBottom = 33;  // last row of the strip, included
inline constexpr tk::Rect kCloseBoxRect{677, 1, 52, 31};

// The window callback of the main window: starts a window move on a left press in the title
// strip; always returns tk::ContinueDefault.
std::intptr_t TitleDragCallback(tk::Handle window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam) noexcept;

// Creates the close box canvas on the open container (the window) with its first face.
void CreateCloseBox();
// Draws the face in the palette's colours, as it rests or with the pointer over it; the box
// repaints itself so whenever the window's zoom or the palette changes.
void DrawCloseBox(bool hover);
// Bound to all events of the close box.
int CloseBoxEvents();

// Bound to the click of the minimise button.
int MinimizeMainWindow();

// Does nothing for a number that names no window.
int ApplyDropShadow(tk::WindowId window);

int CenterEditVertically(tk::ControlId field);

}  // namespace app
