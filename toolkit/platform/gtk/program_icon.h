// The program icon for every top-level window: the icon file the Windows product carries
// (resources/kennwerk.ico, compiled in), decoded once by gdk-pixbuf's ICO loader, which takes
// the largest image it reads (128 x 128). A window gets it once its first frame is drawn.
#pragma once

#include "toolkit/platform/gtk/gtk.h"

namespace tk::gtk {

GdkPixbuf* ProgramIcon();  // null if it cannot be decoded; owned by the platform

}  // namespace tk::gtk
