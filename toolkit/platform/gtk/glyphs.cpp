// Glyphs drawn by Pango and cairo into a copy of a canvas picture, in the font grown to the
// window's device pixels: 0xAARRGGBB pixels are cairo's own RGB24 layout, so cairo draws over
// the real background, anti-aliased against it. The pixels
// cairo changed are copied back opaque (RGB24 leaves the alpha byte undefined); nothing else of
// the picture changes.
#include <vector>

#include "toolkit/platform.h"
#include "toolkit/platform/gtk/fonts.h"

namespace tk::platform {

using namespace tk::gtk;

void DrawGlyphs(PixelBuffer& buffer, FontHandle font, Point origin, std::u16string_view text,
                Color color, double zoom) {
  if (text.empty() || buffer.width <= 0 || buffer.height <= 0)
    return;
  int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, buffer.width);
  if (stride != buffer.width * 4)
    return;
  std::vector<std::uint32_t> drawn = buffer.pixels;
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(drawn.data()),
                                          CAIRO_FORMAT_RGB24, buffer.width, buffer.height, stride);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, Red(color) / 255.0, Green(color) / 255.0, Blue(color) / 255.0);
  PangoLayout* layout = NewTextLayout(cr, font, text, zoom);
  cairo_move_to(cr, origin.x, origin.y);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if ((drawn[i] & 0xFFFFFFu) != (buffer.pixels[i] & 0xFFFFFFu))
      buffer.pixels[i] = 0xFF000000u | (drawn[i] & 0xFFFFFFu);
  }
}

}  // namespace tk::platform
