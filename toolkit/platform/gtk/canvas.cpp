#include "toolkit/platform/gtk/canvas.h"

#include <algorithm>
#include <span>

#include "toolkit/core/zoom.h"
#include "toolkit/platform.h"
#include "toolkit/platform/gtk/accessible.h"
#include "toolkit/platform/gtk/native_table.h"
#include "toolkit/platform/gtk/zoom.h"

namespace tk::gtk {
namespace {

using core::PointerInput;

constexpr int kPlainRequestBytes = 8192;

// A cairo surface over 0xAARRGGBB pixels, cairo's own layout: cairo only reads pixels it paints
// from, so the toolkit's picture is painted where it is. Null when the sizes do not fit.
cairo_surface_t* SurfaceOver(std::span<const std::uint32_t> pixels, int width, int height,
                             cairo_format_t format) {
  int stride = cairo_format_stride_for_width(format, width);
  if (pixels.empty() || stride != width * 4)
    return nullptr;
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
  return cairo_image_surface_create_for_data(data, format, width, height, stride);
}

// The picture holds the canvas's device pixels: painted one to one at its place in the widget
// (the surface's device scale is GTK's), with nothing sampled around it.
gboolean DrawCanvas(GtkWidget* canvas, cairo_t* cr, gpointer) {
  NativeLook* look = FindLook(canvas);
  const PixelBuffer* picture = look ? look->picture : nullptr;
  if (!picture || picture->pixels.empty()) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    return TRUE;
  }
  double scale = ScaleOf(canvas).scale;
  Point offset = PictureOffset(canvas);
  // Cairo sends a picture of more than 8 KiB to an X server through shared memory of its own,
  // which it keeps for the rest of the run: a zoomed window's pictures are large. In bands of at
  // most 8 KiB they go as plain requests. (On Wayland everything goes through shared memory.)
  bool onX = cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_XLIB;
  int band = onX ? std::max(1, kPlainRequestBytes / (picture->width * 4)) : picture->height;
  for (int top = 0; top < picture->height; top += band) {
    int rows = std::min(band, picture->height - top);
    std::span<const std::uint32_t> pixels(
        picture->pixels.data() + std::size_t(top) * picture->width,
        std::size_t(rows) * picture->width);
    cairo_surface_t* strip = SurfaceOver(pixels, picture->width, rows, CAIRO_FORMAT_RGB24);
    if (!strip)
      break;
    cairo_surface_set_device_scale(strip, scale, scale);
    cairo_set_source_surface(cr, strip, offset.x / scale, (offset.y + top) / scale);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, offset.x / scale, (offset.y + top) / scale, picture->width / scale,
                    rows / scale);
    cairo_fill(cr);
    cairo_surface_destroy(strip);
  }
  return TRUE;
}

// The image view's picture from its sharpest source at the view's device size: one to one where
// a source has that size, else smoothly scaled, its edge pixels reaching the view's edges.
gboolean DrawImageView(GtkWidget* view, cairo_t* cr, gpointer) {
  NativeLook* look = FindLook(view);
  if (!look)
    return TRUE;
  WindowScale at = ScaleOf(view);
  Rect device = DeviceRect(LayoutRectInWindow(view), at.zoom);
  const Image& source = SourceFor(look->shown, device.width, device.height);
  cairo_surface_t* surface =
      SurfaceOver(source.pixels, source.width, source.height, CAIRO_FORMAT_ARGB32);
  if (!surface)
    return TRUE;
  Point offset = PictureOffset(view);
  bool exact = source.width == device.width && source.height == device.height;
  cairo_rectangle(cr, double(offset.x) / at.scale, double(offset.y) / at.scale,
                  double(device.width) / at.scale, double(device.height) / at.scale);
  cairo_clip(cr);
  cairo_translate(cr, double(offset.x) / at.scale, double(offset.y) / at.scale);
  cairo_scale(cr, double(device.width) / source.width / at.scale,
              double(device.height) / source.height / at.scale);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), exact ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_surface_destroy(surface);
  return TRUE;
}

void Report(GtkWidget* canvas, PointerInput input, double x, double y) {
  core::OnCanvasPointer(FromWidget(canvas), input, LayoutPoint(canvas, x, y));
}

gboolean Moved(GtkWidget* canvas, GdkEventMotion* motion, gpointer) {
  Report(canvas, PointerInput::Move, motion->x, motion->y);
  return TRUE;
}

// A pointer can come over a canvas without moving: on Wayland the compositor tells where it
// entered, with no motion after it, as the window appears under it or the pointer jumps there.
gboolean Entered(GtkWidget* canvas, GdkEventCrossing* crossing, gpointer) {
  if (crossing->mode == GDK_CROSSING_NORMAL)
    Report(canvas, PointerInput::Move, crossing->x, crossing->y);
  return TRUE;
}

gboolean Left(GtkWidget* canvas, GdkEventCrossing* crossing, gpointer) {
  // While a press holds the pointer, leaving shows as moves outside the canvas.
  if (crossing->mode == GDK_CROSSING_NORMAL && !(crossing->state & GDK_BUTTON1_MASK))
    core::OnCanvasPointer(FromWidget(canvas), PointerInput::Leave, {-1, -1});
  return TRUE;
}

gboolean Pressed(GtkWidget* canvas, GdkEventButton* press, gpointer) {
  // A second press of a double click arrives as a plain press already; GTK's extra
  // double-press event is not one.
  if (press->type != GDK_BUTTON_PRESS)
    return TRUE;
  if (press->button == 1)
    Report(canvas, PointerInput::LeftDown, press->x, press->y);
  else if (press->button == 3)
    Report(canvas, PointerInput::RightDown, press->x, press->y);
  return TRUE;
}

gboolean Released(GtkWidget* canvas, GdkEventButton* release, gpointer) {
  if (release->button == 1)
    Report(canvas, PointerInput::LeftUp, release->x, release->y);
  else if (release->button == 3)
    Report(canvas, PointerInput::RightUp, release->x, release->y);
  return TRUE;
}

gboolean TakePress(GtkWidget*, GdkEventButton*, gpointer) {
  return TRUE;
}

}  // namespace

GtkWidget* NewCanvas() {
  GtkWidget* canvas = NewAccessibleDrawingArea();
  gtk_widget_add_events(canvas, GDK_POINTER_MOTION_MASK | GDK_LEAVE_NOTIFY_MASK |
                                    GDK_ENTER_NOTIFY_MASK | GDK_BUTTON_PRESS_MASK |
                                    GDK_BUTTON_RELEASE_MASK);
  g_signal_connect(canvas, "draw", G_CALLBACK(DrawCanvas), nullptr);
  g_signal_connect(canvas, "motion-notify-event", G_CALLBACK(Moved), nullptr);
  g_signal_connect(canvas, "enter-notify-event", G_CALLBACK(Entered), nullptr);
  g_signal_connect(canvas, "leave-notify-event", G_CALLBACK(Left), nullptr);
  g_signal_connect(canvas, "button-press-event", G_CALLBACK(Pressed), nullptr);
  g_signal_connect(canvas, "button-release-event", G_CALLBACK(Released), nullptr);
  return canvas;
}

GtkWidget* NewImageView() {
  GtkWidget* view = NewAccessibleDrawingArea();
  gtk_widget_add_events(view, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
  g_signal_connect(view, "draw", G_CALLBACK(DrawImageView), nullptr);
  g_signal_connect(view, "button-press-event", G_CALLBACK(TakePress), nullptr);
  return view;
}

}  // namespace tk::gtk

namespace tk::platform {

using namespace tk::gtk;

void PresentCanvas(Handle canvas, const PixelBuffer& picture) {
  LookOf(ToWidget(canvas)).picture = &picture;
  gtk_widget_queue_draw(ToWidget(canvas));
}

// From a left press until its release GTK holds the pointer for the canvas already (the
// implicit grab of the press), moves outside it included.
void CapturePointer(Handle, bool) {}

void SetImageViewPicture(Handle view, const Image* image) {
  NativeLook& look = LookOf(ToWidget(view));
  auto premultiply = [](Image& picture) {
    for (std::uint32_t& pixel : picture.pixels)
      pixel = PremultipliedPixel(pixel);
  };
  look.shown = image ? *image : Image{};
  premultiply(look.shown);
  if (look.shown.sharper) {
    auto sources = std::make_shared<std::vector<Image>>(*look.shown.sharper);
    for (Image& source : *sources)
      premultiply(source);
    look.shown.sharper = std::move(sources);
  }
  gtk_widget_queue_draw(ToWidget(view));
}

}  // namespace tk::platform
