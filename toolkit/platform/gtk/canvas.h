// Canvases and the image view: drawing areas that show a picture. A canvas paints the toolkit's
// picture, in its window's device pixels, where the toolkit keeps it (no copy; presenting asks for
// a redraw) and reports raw pointer input in layout units, which the toolkit turns into enter,
// move, leave, press and click; the image view shows its own premultiplied copy of its picture
// (and of its sharper sources) over the parent's background and takes presses, so that they
// reach no window callback.
#pragma once

#include "toolkit/platform/gtk/gtk.h"

namespace tk::gtk {

GtkWidget* NewCanvas();
GtkWidget* NewImageView();

}  // namespace tk::gtk
