// The drawing area behind canvases and the image view, whose accessible object (ATK, which
// AT-SPI reads) takes its role, name, states, range and the press action from the core when a
// screen reader asks. The accessible object is made on the first request only, so a start-up
// without a screen reader pays nothing for it.
#pragma once

#include "toolkit/platform/gtk/gtk.h"

namespace tk::gtk {

GtkWidget* NewAccessibleDrawingArea();

}  // namespace tk::gtk
