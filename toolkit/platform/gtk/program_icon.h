// The program icon for every top-level window: the icon file the Windows product carries
// (resources/kennwerk.ico, compiled in), decoded once by gdk-pixbuf at its largest size.
#pragma once

#include "toolkit/platform/gtk/gtk.h"

namespace tk::gtk {

GdkPixbuf* ProgramIcon();  // null if it cannot be decoded; owned by the platform

}  // namespace tk::gtk
