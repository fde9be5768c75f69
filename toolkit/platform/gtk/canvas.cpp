#include "toolkit/platform/gtk/canvas.h"

#include "toolkit/platform.h"
#include "toolkit/platform/gtk/accessible.h"
#include "toolkit/platform/gtk/native_table.h"

namespace tk::gtk {
namespace {

using core::PointerInput;

// Paints 0xAARRGGBB pixels, cairo's own layout, at the top-left corner. Cairo only reads pixels
// it paints from, so the toolkit's picture is painted where it is.
void PaintPixels(cairo_t* cr, const std::vector<std::uint32_t>& pixels, int width, int height,
                 cairo_format_t format) {
  int stride = cairo_format_stride_for_width(format, width);
  if (pixels.empty() || stride != width * 4)
    return;
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
  cairo_surface_t* picture =
      cairo_image_surface_create_for_data(data, format, width, height, stride);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(picture);
}

gboolean DrawCanvas(GtkWidget* canvas, cairo_t* cr, gpointer) {
  NativeLook* look = FindLook(canvas);
  const PixelBuffer* picture = look ? look->picture : nullptr;
  if (!picture || picture->pixels.empty()) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    return TRUE;
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  PaintPixels(cr, picture->pixels, picture->width, picture->height, CAIRO_FORMAT_RGB24);
  return TRUE;
}

gboolean DrawImageView(GtkWidget* view, cairo_t* cr, gpointer) {
  if (NativeLook* look = FindLook(view))
    PaintPixels(cr, look->pixels, look->pixelsWidth, look->pixelsHeight, CAIRO_FORMAT_ARGB32);
  return TRUE;
}

void Report(GtkWidget* canvas, PointerInput input, double x, double y) {
  core::OnCanvasPointer(FromWidget(canvas), input, {int(x), int(y)});
}

gboolean Moved(GtkWidget* canvas, GdkEventMotion* motion, gpointer) {
  Report(canvas, PointerInput::Move, motion->x, motion->y);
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
  look.pixels.clear();
  look.pixelsWidth = 0;
  look.pixelsHeight = 0;
  if (image && image->width > 0 && image->height > 0) {
    look.pixels.reserve(image->pixels.size());
    for (std::uint32_t pixel : image->pixels)
      look.pixels.push_back(PremultipliedPixel(pixel));
    look.pixelsWidth = image->width;
    look.pixelsHeight = image->height;
  }
  gtk_widget_queue_draw(ToWidget(view));
}

}  // namespace tk::platform
