// The layout of a window or container: children at absolute positions and exactly the sizes the
// program gave them (never grown to what GTK would ask for them), clipped to the layout, which
// has a window of its own and paints its own background colour. Later children are on top.
#pragma once

#include "toolkit/platform/gtk/gtk.h"

namespace tk::gtk {

GtkWidget* NewLayout();
// Puts `control` into the layout, or moves it to its look's rect.
void PlaceChild(GtkWidget* layout, GtkWidget* control);

}  // namespace tk::gtk
