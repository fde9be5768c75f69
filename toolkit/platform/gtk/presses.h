// Presses on a window's or container's own surface (and on the labels on it, which take none)
// go to the program's window callback as Windows' left-button-down message, with the target
// being the window or container as on Windows.
#pragma once

#include "toolkit/platform/gtk/gtk.h"

namespace tk::gtk {

void ReportPresses(GtkWidget* surface, GtkWidget* target);

}  // namespace tk::gtk
