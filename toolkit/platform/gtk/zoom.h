// A window's zoom on GTK and the way from layout units to GTK's units and back.
//
// The zoom is GTK's scale factor of the window's monitor (whole device pixels per GTK unit,
// GDK_SCALE) times the text scale (the screen's resolution / 96, from Xft.dpi and GDK_DPI_SCALE),
// so that the whole window grows as GTK's own text does. A control's layout rectangle is mapped to
// device pixels by its edges in the window (toolkit/core/zoom.h), and each device edge to the
// nearest GTK unit: exact unless a fractional text scale meets a scale factor above 1, where a
// widget may lie up to half a GTK unit off its device pixels (a canvas still paints its picture
// on exactly those). A window keeps the zoom it last reported to the toolkit, so that its canvas
// pictures and its widgets always agree.
#pragma once

#include "toolkit/core/geometry.h"
#include "toolkit/platform/gtk/gtk.h"

namespace tk::gtk {

// The screen's resolution / 96, as GTK sizes its own text.
double TextScale();

// The zoom of the window a widget is in, and GTK's scale factor there.
struct WindowScale {
  double zoom = 1;
  int scale = 1;
};
WindowScale ScaleOf(GtkWidget* widget);

// A GTK unit from a device pixel: the nearest one.
int GtkUnits(std::int64_t device, int scale);
// The GTK unit nearest to where the layout edge x of a window lies at its zoom.
int GtkEdge(std::int64_t x, const WindowScale& at);
// A control's rectangle in its window, in layout units.
Rect LayoutRectInWindow(GtkWidget* control);
// Where the control lies in its parent's layout, in GTK units.
GtkAllocation AllocationOf(GtkWidget* control);
// Where a canvas's picture starts inside its widget, in device pixels.
Point PictureOffset(GtkWidget* canvas);
// The layout pixel under a point given in GTK units from the widget's corner, in layout units from
// the control's corner.
Point LayoutPoint(GtkWidget* widget, double x, double y);
// A top-level window's size and position on the screen (in layout units of the screen: GTK units
// divided by the text scale) as GTK takes them.
void PlaceTopLevel(GtkWidget* window, Rect rect);

// Starts following the window's scale factor, and (once) the screen's resolution: a change
// restyles and places the window's widgets anew and reports it to the toolkit.
void FollowZoom(GtkWidget* window);

}  // namespace tk::gtk
