// The program icon for every top-level window, from the icon file the Windows product carries
// (resources/kennwerk.ico, compiled in). Of its six images only the sizes a window manager draws
// a window's icon at are decoded (16 to 48 of its pixels, at GTK's scale factor: 48, 32 and 16
// device pixels at 1, 64, 48 and 32 at 2), each by gdk-pixbuf's ICO loader from an icon file of
// that one image. A window gets them once its first frame is drawn. (A Wayland compositor takes
// no icon from a window, but the desktop file's.)
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "toolkit/platform/gtk/gtk.h"

namespace tk::gtk {

// The icon file of the one image of `ico` that is `side` pixels square; empty if it has none.
std::vector<std::uint8_t> OneImageIcon(std::span<const std::uint8_t> ico, int side);

// Largest first; null if none can be decoded. Owned by the platform, kept for the run as
// Windows keeps icon 1.
GList* ProgramIcons(int scale = 1);

}  // namespace tk::gtk
