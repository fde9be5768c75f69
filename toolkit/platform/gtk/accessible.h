// The widgets behind the toolkit's controls whose accessible objects (ATK, which AT-SPI reads)
// answer from the core: name, role and states of every control with a role, and a drawing area's
// range and press action with its keyboard shortcut, when a screen reader asks. The accessible
// object is made on the first request only, so a start-up without a screen reader pays nothing
// for it.
#pragma once

#include "toolkit/platform/gtk/gtk.h"

namespace tk::gtk {

// A new widget of `gtkType` (a drawing area, entry, text view or label), of a type of our own.
GtkWidget* NewAccessibleWidget(GType gtkType);

inline GtkWidget* NewAccessibleDrawingArea() {
  return NewAccessibleWidget(GTK_TYPE_DRAWING_AREA);
}

}  // namespace tk::gtk
