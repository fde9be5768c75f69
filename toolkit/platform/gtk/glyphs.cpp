// Glyphs drawn by Pango and cairo, in the font grown to the window's device pixels, into a copy of
// the part of a canvas picture that the text covers: 0xAARRGGBB pixels are cairo's own RGB24
// layout, so cairo draws over the real background, anti-aliased against it. The pixels cairo
// changed are copied back opaque (RGB24 leaves the alpha byte undefined); nothing else of the
// picture changes. Only that part is copied, since a zoomed window's pictures are large.
#include <algorithm>
#include <vector>

#include "toolkit/platform.h"
#include "toolkit/platform/gtk/fonts.h"

namespace tk::platform {
namespace {

using namespace tk::gtk;

// The pixels the laid-out text covers from the origin, ink and logical extents together,
// clipped to the buffer.
Rect Covered(PangoLayout* layout, Point origin, const PixelBuffer& buffer) {
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  int left = std::max(0, origin.x + std::min(ink.x, logical.x));
  int top = std::max(0, origin.y + std::min(ink.y, logical.y));
  int right =
      std::min(buffer.width, origin.x + std::max(ink.x + ink.width, logical.x + logical.width));
  int bottom =
      std::min(buffer.height, origin.y + std::max(ink.y + ink.height, logical.y + logical.height));
  return {left, top, right - left, bottom - top};
}

}  // namespace

void DrawGlyphs(PixelBuffer& buffer, FontHandle font, Point origin, std::u16string_view text,
                Color color, double zoom) {
  if (text.empty() || buffer.width <= 0 || buffer.height <= 0)
    return;
  // Laid out once, on an image surface as the picture is one, then shown on the covered part.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* measuring = cairo_create(scratch);
  PangoLayout* layout = NewTextLayout(measuring, font, text, zoom);
  Rect part = Covered(layout, origin, buffer);
  if (part.width > 0 && part.height > 0) {
    std::vector<std::uint32_t> drawn(std::size_t(part.width) * std::size_t(part.height));
    for (int y = 0; y < part.height; ++y) {
      const std::uint32_t* row = buffer.pixels.data() + std::size_t(part.y + y) * buffer.width;
      std::copy_n(row + part.x, part.width, drawn.begin() + std::ptrdiff_t(y) * part.width);
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(drawn.data()), CAIRO_FORMAT_RGB24, part.width, part.height,
        part.width * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, Red(color) / 255.0, Green(color) / 255.0, Blue(color) / 255.0);
    cairo_move_to(cr, origin.x - part.x, origin.y - part.y);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    for (int y = 0; y < part.height; ++y) {
      std::uint32_t* row = buffer.pixels.data() + std::size_t(part.y + y) * buffer.width + part.x;
      for (int x = 0; x < part.width; ++x) {
        std::uint32_t now = drawn[std::size_t(y) * part.width + x];
        if ((now & 0xFFFFFFu) != (row[x] & 0xFFFFFFu))
          row[x] = 0xFF000000u | (now & 0xFFFFFFu);
      }
    }
  }
  g_object_unref(layout);
  cairo_destroy(measuring);
  cairo_surface_destroy(scratch);
}

}  // namespace tk::platform
