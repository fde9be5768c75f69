/*
 * Keeps each top-level window's zoom and maps layout units to GTK units and device pixels.
 * FollowZoom stores a window's zoom and scale factor in its NativeLook. Rezoom refreshes them when
 * the window's scale factor changes, or for every window when the screen's resolution changes. The
 * mapping functions read that stored zoom through ScaleOf, so allocations, canvas picture offsets
 * and pointer positions all use the zoom the toolkit was last told.
 */
#include "toolkit/platform/gtk/zoom.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/core/zoom.h"
#include "toolkit/platform.h"
#include "toolkit/platform/gtk/native_table.h"

namespace tk::gtk {
namespace {

// The window's layout asks for the window's size in device pixels, in GTK units.
void SizeTopLevel(GtkWidget* window) {
  // Uses the stored zoom, not a fresh one, so the size agrees with how the widgets are placed; a
  // window with no layout yet is left alone.
  NativeLook& look = LookOf(window);
  if (!look.layout)
    return;
  const WindowScale at{look.zoom, look.scale};
  gtk_widget_set_size_request(look.layout, GtkEdge(look.rect.width, at),
                              GtkEdge(look.rect.height, at));
}

// Takes the window to its monitor's scale factor and the screen's text scale: its widgets get
// their fonts and places anew, and the toolkit its canvases.
void Rezoom(GtkWidget* window) {
  NativeLook& look = LookOf(window);
  int scale = gtk_widget_get_scale_factor(window);
  double zoom = scale * TextScale();
  // A notification that changes neither value leaves the window untouched and unreported.
  if (zoom == look.zoom && scale == look.scale)
    return;
  look.zoom = zoom;
  look.scale = scale;
  SizeTopLevel(window);
  // The window's widgets are collected before any is restyled, so none of the calls below runs
  // while the table of looks is being walked.
  std::vector<GtkWidget*> inside;
  for (const auto& [widget, each] : Native().looks) {
    if (widget != window && gtk_widget_get_toplevel(widget) == window)
      inside.push_back(widget);
  }
  for (GtkWidget* widget : inside) {
    ApplyStyle(widget);
    ApplyEditRect(widget);
    if (LookOf(widget).layout == widget)
      gtk_widget_queue_resize(widget);
  }
  // The toolkit hears only after the new zoom is stored, the window sized and its widgets
  // restyled.
  core::OnZoomChange(FromWidget(window));
}

void ScaleFactorChanged(GObject* window, GParamSpec*, gpointer) {
  Rezoom(GTK_WIDGET(window));
}

void ResolutionChanged(GObject*, GParamSpec*, gpointer) {
  std::vector<GtkWidget*> windows;
  for (const auto& [widget, look] : Native().looks) {
    if (look.kind == Kind::Window)
      windows.push_back(widget);
  }
  for (GtkWidget* window : windows)
    Rezoom(window);
}

}  // namespace

double TextScale() {
  double resolution = gdk_screen_get_resolution(gdk_screen_get_default());
  // A resolution of zero or below gives 1; 144 gives 1.5.
  return resolution > 0 ? resolution / 96 : 1;
}

WindowScale ScaleOf(GtkWidget* widget) {
  NativeLook* window = FindLook(gtk_widget_get_toplevel(widget));
  return window ? WindowScale{window->zoom, window->scale} : WindowScale{};
}

int GtkUnits(std::int64_t device, int scale) {
  // Halves round up: device 5 at scale 2 gives 3, and device -1 gives 0.
  return int(std::floor(double(device) / scale + 0.5));
}

int GtkEdge(std::int64_t x, const WindowScale& at) {
  return GtkUnits(DeviceEdge(x, at.zoom), at.scale);
}

// The window's own layout has no rectangle of its own: it starts at the window's corner.
Rect LayoutRectInWindow(GtkWidget* control) {
  NativeLook* look = FindLook(control);
  Rect rect = look && !GTK_IS_WINDOW(control) ? look->rect : Rect{};
  for (GtkWidget* outer = gtk_widget_get_parent(control); outer && !GTK_IS_WINDOW(outer);
       outer = gtk_widget_get_parent(outer)) {
    if (NativeLook* around = FindLook(outer)) {
      rect.x += around->rect.x;
      rect.y += around->rect.y;
    }
  }
  return rect;
}

GtkAllocation AllocationOf(GtkWidget* control) {
  WindowScale at = ScaleOf(control);
  Rect rect = LayoutRectInWindow(control);
  GtkWidget* parent = gtk_widget_get_parent(control);
  Rect outer = parent ? LayoutRectInWindow(parent) : Rect{};
  // Edges are rounded where they lie in the window and only then made relative to the parent, so
  // neighbouring controls share their rounded edges; a negative width or height counts as 0, and
  // the sums are taken in 64 bits.
  int left = GtkEdge(rect.x, at);
  int top = GtkEdge(rect.y, at);
  int right = GtkEdge(std::int64_t(rect.x) + std::max(rect.width, 0), at);
  int bottom = GtkEdge(std::int64_t(rect.y) + std::max(rect.height, 0), at);
  return {left - GtkEdge(outer.x, at), top - GtkEdge(outer.y, at), right - left, bottom - top};
}

Point PictureOffset(GtkWidget* canvas) {
  WindowScale at = ScaleOf(canvas);
  Rect rect = LayoutRectInWindow(canvas);
  std::int64_t left = DeviceEdge(rect.x, at.zoom);
  std::int64_t top = DeviceEdge(rect.y, at.zoom);
  // The gap between the picture's device edge and the widget's rounded one: device edge 5 at scale
  // 2 rounds to GTK unit 3, device pixel 6, giving -1.
  return {int(left - std::int64_t(at.scale) * GtkUnits(left, at.scale)),
          int(top - std::int64_t(at.scale) * GtkUnits(top, at.scale))};
}

Point LayoutPoint(GtkWidget* widget, double x, double y) {
  WindowScale at = ScaleOf(widget);
  Rect rect = LayoutRectInWindow(widget);
  auto layout = [&](int corner, double offset) {
    // The point in GTK units from the window's corner, then in device pixels, floored, then mapped
    // back to a layout pixel and made relative to the control.
    double units = GtkEdge(corner, at) + offset;
    return int(LayoutPixel(std::int64_t(std::floor(units * at.scale)), at.zoom)) - corner;
  };
  return {layout(rect.x, x), layout(rect.y, y)};
}

void PlaceTopLevel(GtkWidget* window, Rect rect) {
  NativeLook& look = LookOf(window);
  look.rect = rect;
  double text = TextScale();
  // Only the text scale is applied, since GTK applies its scale factor itself: x 100 at text scale
  // 1.25 lands at GTK unit 125.
  gtk_window_move(GTK_WINDOW(window), int(std::lround(rect.x * text)),
                  int(std::lround(rect.y * text)));
  SizeTopLevel(window);
}

void FollowZoom(GtkWidget* window) {
  NativeLook& look = LookOf(window);
  // The zoom is stored without telling the toolkit; the resolution signal is connected once for
  // all windows, since its handler rezooms each of them.
  look.scale = gtk_widget_get_scale_factor(window);
  look.zoom = look.scale * TextScale();
  g_signal_connect(window, "notify::scale-factor", G_CALLBACK(ScaleFactorChanged), nullptr);
  if (!Native().followingTextScale) {
    Native().followingTextScale = true;
    g_signal_connect(gdk_screen_get_default(), "notify::resolution", G_CALLBACK(ResolutionChanged),
                     nullptr);
  }
}

}  // namespace tk::gtk

namespace tk::platform {

double WindowZoom(Handle window) {
  return gtk::ScaleOf(gtk::ToWidget(window)).zoom;
}

}  // namespace tk::platform
